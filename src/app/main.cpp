// hideaway: the game, in a window, or headless with --headless (driven by the
// control protocol on stdin or from a script; --offscreen also renders).
// Where no window can be opened it says so and plays one autoplay round
// offscreen instead, leaving screenshots in the data directory.
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/boot/GameApp.h"
#ifdef __EMSCRIPTEN__
#include "app/PageQueries.h"
#endif
#include "app/control/ControlServer.h"
#include "app/control/OffscreenRound.h"
#include "engine/assets/ContentNode.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Log.h"
#include "engine/platform/MainLoop.h"
#include "game/content/GameContent.h"

namespace {

std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "hideaway";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local/share/hideaway";
  return "hideaway-data";
}

// The executable's folder: from the system where it says (Linux), else from argv[0].
std::filesystem::path ExecutableDir(const char* argv0) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(argv0);
  return self.parent_path();
}

// The content found from the executable: beside it, or installed in ../share/hideaway;
// else (a build tree) the source tree's.
std::filesystem::path DefaultContentDir(const char* argv0) {
  const std::filesystem::path dir = ExecutableDir(argv0);
  for (const std::filesystem::path& candidate : {dir / "content", dir / ".." / "share" / "hideaway" / "content"})
    if (std::filesystem::is_directory(candidate)) return candidate.lexically_normal();
  return HIDEAWAY_SOURCE_CONTENT;
}

int RunLines(app::ControlServer& server, std::istream& in, const std::string& source, bool stopAtFailure) {
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    const auto answer = server.HandleLine(line);
    std::cout << app::ControlServer::Dump(answer) << '\n' << std::flush;
    if (stopAtFailure && !answer["ok"].get<bool>()) {
      std::cerr << source << ":" << number << ": " << app::ControlServer::Dump(answer) << '\n';
      return 1;
    }
    if (server.quitRequested()) return 0;
  }
  return 0;
}

// Every clip as DIR/<name>.wav, to listen to or to measure (sox FILE -n stat).
int RenderSounds(const app::Options& options) {
  try {
    const auto clips =
        engine::ClipLibrary::Load(options.contentDir / "sounds", engine::AudioMixer::kListeningSampleRate);
    std::filesystem::create_directories(options.renderSoundsDir);
    for (const std::string& name : clips.names()) {
      const engine::AudioClip& clip = *clips.Find(name);
      const auto file = options.renderSoundsDir / (name + ".wav");
      engine::WriteWav(file, clip.samples, clip.sampleRate);
      std::cout << file.string() << '\n';
    }
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "hideaway: " << e.what() << '\n';
    return 2;
  }
}

// The windowed game: real time, paused while the window is unfocused. The
// loop owns the game: in the browser it outlives main.
int PlayInWindow(std::unique_ptr<app::GameApp> game) {
  engine::Platform& platform = game->platform();
  engine::RunMainLoop(
      platform, [game = std::shared_ptr<app::GameApp>(std::move(game))](double seconds) { game->RunFrame(seconds); });
  return 0;
}

int PlayOffscreen(app::Options options, const std::string& why) {
  std::cout << "hideaway: " << why << "; playing one autoplay runner round offscreen instead" << std::endl;
  options.headless = true;
  options.offscreen = true;
  engine::Log::SetStderr(false);  // the log file keeps the game's lines
  try {
    app::GameApp game(options);
    const auto folder = options.dataDir / "screenshots";
    std::string names;
    for (const auto& shot : app::OffscreenRound::Play(game, folder))
      names += (names.empty() ? "" : ", ") + shot.filename().string();
    std::cout << "hideaway: screenshots of the round are in " << folder.string() << ": " << names << std::endl;
    return 0;
  } catch (const engine::ContentError&) {
    throw;
  } catch (const app::DataDirectoryError&) {
    throw;
  } catch (const std::runtime_error& e) {
    std::cerr << "hideaway: " << e.what() << " (the log: " << (options.dataDir / "log.txt").string() << ")\n";
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParsedOptions parsed = app::ParseOptions(args, DefaultDataDir(), DefaultContentDir(argv[0]));
  if (!parsed.error.empty()) {
    std::cerr << "hideaway: " << parsed.error << '\n';
    return 2;
  }
  const app::Options& options = parsed.options;
  if (options.help) {
    std::cout << app::UsageText();
    return 0;
  }
  if (options.version) {
    std::cout << "hideaway " << HIDEAWAY_VERSION << '\n';
    return 0;
  }
  if (options.validateContent) {
    const auto faults = game::GameContent::Validate(options.contentDir);
    for (const auto& fault : faults) std::cout << fault << '\n';
    if (faults.empty()) std::cout << "content is valid\n";
    return faults.empty() ? 0 : 2;
  }
  if (!options.renderSoundsDir.empty()) return RenderSounds(options);
  if (options.headless && !options.control && options.scripts.empty()) {
    std::cerr << "hideaway: --headless needs --control or --script FILE\n";
    return 2;
  }

  engine::Log::SetStderr(true);
  try {
    if (!options.headless) {
      std::string why = engine::DisplayAvailable() ? "" : "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
      if (why.empty()) {
        try {
          auto game = std::make_unique<app::GameApp>(options);
#ifdef __EMSCRIPTEN__
          app::ServePageQueries(*game);
#endif
          return PlayInWindow(std::move(game));
        } catch (const app::NoWindow& e) {
          why = std::string("no window can be opened (") + e.what() + ")";
        }
      }
      return PlayOffscreen(options, why);
    }
    app::GameApp game(options);
    app::ControlServer server(game);
    if (options.control) return RunLines(server, std::cin, "stdin", false);
    for (const auto& script : options.scripts) {
      std::ifstream in(script);
      if (!in) {
        std::cerr << "hideaway: --script: cannot read " << script << '\n';
        return 2;
      }
      if (const int status = RunLines(server, in, script.string(), true); status != 0 || server.quitRequested())
        return status;
    }
    return 0;
  } catch (const engine::ContentError& e) {
    std::cerr << "hideaway: " << e.what() << '\n';
    return 2;
  } catch (const app::DataDirectoryError& e) {
    std::cerr << "hideaway: " << e.what() << '\n';
    return 2;
  } catch (const std::exception& e) {
    // A start that cannot go on (no offscreen window, say): said plainly, not an abort.
    std::cerr << "hideaway: " << e.what() << '\n';
    return 1;
  }
}
