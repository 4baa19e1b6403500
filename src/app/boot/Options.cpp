/*
 * Turns the command line into an Options value, or into one line of error text. The defaults go in
 * first, then one left-to-right pass overwrites them, and rules about pairs of flags are checked
 * once the pass is over. Nothing is printed or thrown for a bad option here: the caller has to
 * look at the error before using the options, which may be half filled.
 */
#include "app/boot/Options.h"

#include <charconv>

namespace app {

ParsedOptions ParseOptions(const std::vector<std::string>& args, const std::filesystem::path& defaultDataDir,
                           const std::filesystem::path& defaultContentDir) {
  ParsedOptions parsed;
  Options& o = parsed.options;
  o.dataDir = defaultDataDir;
  o.contentDir = defaultContentDir;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // Steps i onto the value, so the loop's own ++i then passes over it. The value isn't checked
    // for looking like a flag: "--data-dir --offline" takes "--offline" as the directory.
    auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        parsed.error = flag + ": needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    if (flag == "--headless")
      o.headless = true;
    else if (flag == "--offscreen")
      o.offscreen = true;
    else if (flag == "--control")
      o.control = true;
    else if (flag == "--offline")
      o.offline = true;
    else if (flag == "--validate-content")
      o.validateContent = true;
    else if (flag == "--version")
      o.version = true;
    else if (flag == "--help" || flag == "-h")
      o.help = true;
    else if (flag == "--script") {
      // Repeats add up in order here, while a repeated --data-dir or --seed keeps the last value.
      if (const std::string* v = value()) o.scripts.emplace_back(*v);
    } else if (flag == "--data-dir") {
      if (const std::string* v = value()) o.dataDir = *v;
    } else if (flag == "--content") {
      if (const std::string* v = value()) o.contentDir = *v;
    } else if (flag == "--render-sounds") {
      if (const std::string* v = value()) o.renderSoundsDir = *v;
    } else if (flag == "--seed") {
      if (const std::string* v = value()) {
        uint32_t seed = 0;
        const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
        // from_chars stops at the first character that isn't a digit, so "12x" parses as 12 with
        // end on the "x"; comparing end refuses it. "-1" and 4294967296 fail through ec.
        if (ec != std::errc() || end != v->data() + v->size())
          parsed.error = "--seed: expected a whole number from 0 to 4294967295, got \"" + *v + "\"";
        else
          o.seed = seed;
      }
    } else {
      parsed.error = flag + ": unknown option (see --help)";
    }
    // Stops at the first fault, so a later one can't replace its message.
    if (!parsed.error.empty()) return parsed;
  }
  // Checked after the loop so that flag order doesn't matter: "--control --headless" is as good as
  // the reverse.
  if (o.control && !o.scripts.empty())
    parsed.error = "--script: cannot be combined with --control";
  else if ((o.control || !o.scripts.empty()) && !o.headless)
    parsed.error = (o.control ? "--control" : "--script") + std::string(": needs --headless");
  else if (o.offscreen && !o.headless)
    parsed.error = "--offscreen: needs --headless";
  return parsed;
}

// Kept in step with ParseOptions by hand.
std::string UsageText() {
  return "usage: hideaway [options]\n"
         "  Without --headless the game opens a window; where none can be opened it plays one\n"
         "  autoplay runner round offscreen and writes its screenshots to the data directory.\n"
         "  --headless           no window and no audio device; the clock runs only when told\n"
         "  --offscreen          render frames without a display (SDL's offscreen driver)\n"
         "  --control            read JSON commands on stdin, one a line; answer each on stdout\n"
         "  --script FILE        run the commands of FILE (repeatable, in order); exit 1 at the first failed answer\n"
         "  --data-dir DIR       preferences, logs, event store, remote config, ads settings\n"
         "  --content DIR        the game's content folder\n"
         "  --seed N             seed of the game's random generator (default: 1 headless, a fresh one in a window)\n"
         "  --offline            the device reports no network\n"
         "  --validate-content   check all content, print each fault, exit 0 or 2\n"
         "  --render-sounds DIR  synthesise every sound into DIR as <name>.wav, exit 0 or 2\n"
         "  --version, --help\n";
}

}  // namespace app
