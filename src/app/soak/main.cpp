// hideaway-soak: plays N autoplay rounds on one game and checks after each
// that the wallet, the round indices, the rooms and the skins add up (see
// Soak.h). Prints a line per round; exits 0 when every round added up, 1 at
// a fault (the data directory is then kept), 2 on a bad command line.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/soak/Soak.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kUsage =
    "usage: hideaway-soak ROUNDS [--seed N] [--modes runner,hunter,...] [--data-dir DIR] [--offscreen]\n"
    "  ROUNDS          autoplay rounds to play, through the lobby and the result panels\n"
    "  --seed N        round k plays with the seed N + k (default 1)\n"
    "  --modes LIST    the modes to play in turn (default: every mode autoplay plays)\n"
    "  --data-dir DIR  an empty directory to play in (default: a fresh temporary one, removed when clean)\n"
    "  --offscreen     render every frame as well\n";

template <class T>
bool ParseNumber(const std::string& text, T& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// The sanitizers' defaults for the soak: the first report of undefined
// behaviour stops it like an address fault does; leaks are reported at exit.
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
extern "C" const char* __asan_default_options() { return "detect_leaks=1"; }

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  app::SoakOptions options;
  options.contentDir = HIDEAWAY_SOURCE_CONTENT;
  bool haveRounds = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--seed" && hasValue && ParseNumber(args[i + 1], options.seed)) {
      ++i;
    } else if (arg == "--modes" && hasValue) {
      const std::string& list = args[++i];
      for (std::size_t start = 0; start <= list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        if (comma > start) options.modes.push_back(list.substr(start, comma - start));
        start = comma + 1;
      }
    } else if (arg == "--data-dir" && hasValue) {
      options.dataDir = args[++i];
    } else if (arg == "--offscreen") {
      options.offscreen = true;
    } else if (!haveRounds && ParseNumber(arg, options.rounds) && options.rounds > 0) {
      haveRounds = true;
    } else {
      std::cerr << "hideaway-soak: unexpected argument \"" << arg << "\"\n" << kUsage;
      return 2;
    }
  }
  if (!haveRounds) {
    std::cerr << kUsage;
    return 2;
  }
  const bool temporary = options.dataDir.empty();
  if (temporary)
    options.dataDir = std::filesystem::temp_directory_path() / ("hideaway-soak-" + std::to_string(::getpid()));
  if (std::filesystem::exists(options.dataDir) && !std::filesystem::is_empty(options.dataDir)) {
    std::cerr << "hideaway-soak: " << options.dataDir.string()
              << " is not empty: the soak starts from a first launch\n";
    return 2;
  }
  engine::Log::SetStderr(false);  // the game's lines go to its log file
  std::vector<std::string> faults;
  try {
    app::Soak soak(options);
    faults = soak.Run(std::cout);
  } catch (const std::exception& e) {
    faults.push_back(e.what());
  }
  if (faults.empty()) {
    if (temporary) std::filesystem::remove_all(options.dataDir);
    return 0;
  }
  std::cerr << "hideaway-soak: " << faults.size() << " faults; the data directory and its log.txt are kept in "
            << options.dataDir.string() << "\n";
  for (const std::string& fault : faults) std::cerr << "  " << fault << "\n";
  return 1;
}
