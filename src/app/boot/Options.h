#pragma once
// Command-line options of the game executable.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  bool offscreen = false;
  bool control = false;                        // commands on stdin, answers on stdout
  std::vector<std::filesystem::path> scripts;  // the same commands from files, run in order
  std::filesystem::path dataDir;               // prefs, logs, event store, remote config, ads settings
  std::filesystem::path contentDir;
  // --seed; without it a headless game plays seed 1 and a windowed one draws
  // a fresh seed at each launch.
  std::optional<uint32_t> seed;
  bool offline = false;
  bool validateContent = false;
  std::filesystem::path renderSoundsDir;  // not empty: write every clip there as WAV and exit
  bool version = false;
  bool help = false;
};

struct ParsedOptions {
  Options options;
  std::string error;  // one line naming the flag; empty when the command line is good
};

// defaultDataDir and defaultContentDir fill what the command line leaves out.
ParsedOptions ParseOptions(const std::vector<std::string>& args, const std::filesystem::path& defaultDataDir,
                           const std::filesystem::path& defaultContentDir);

std::string UsageText();

}  // namespace app
