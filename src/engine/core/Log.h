#pragma once
// Log: the game's log, a process-wide singleton. Each line goes to stderr (on unless switched
// off), to the log file when one is open, to the listeners (the in-game console), and to an
// in-memory store of the lines written since boot that tests and the automation protocol read.
// The file and stderr get "warning: " and "error: " prefixes; the store and the listeners get the
// text as written (rich-text markup included) with its level.
// Lines may be written from any thread and arrive whole and in order. Listeners run on the
// writing thread and may themselves log or add and remove listeners.
#include "engine/core/Event.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string text;

  bool operator==(const LogLine&) const = default;
};

class Log {
 public:
  // Lines the store keeps before it drops the oldest: some 120 rounds of
  // play (about 0.7 MB), so that its memory stops growing in a long session.
  static constexpr std::size_t kDefaultCapacity = 10'000;

  using Listener = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  static void SetStderr(bool enabled);
  // Appends lines to `file` (creating its folder), flushing each; false when it cannot be
  // opened. Replaces the file open before. A file that has grown to the bound (kept across
  // boots) is moved to "<file>.1", replacing the one before, and a new one is started.
  static bool OpenFile(const std::filesystem::path& file);
  static constexpr std::uintmax_t kDefaultMaxFileBytes = 4 * 1024 * 1024;
  // Tests use a small bound; the game keeps kDefaultMaxFileBytes.
  static void SetMaxFileBytes(std::uintmax_t bytes);
  static void CloseFile();

  // The kept lines that contain `contains`, oldest first. When older lines were dropped, the
  // first line is a marker saying how many (the filter applies to it like to any line).
  static std::vector<LogLine> Lines(std::string_view contains = {});
  // The same, limited to the lines written after Count() returned `count`.
  static std::vector<LogLine> LinesSince(std::uint64_t count, std::string_view contains = {});
  // Lines written since boot or the last Reset(), dropped ones included.
  static std::uint64_t Count();
  // Tests use a small capacity to reach the bound; the game keeps kDefaultCapacity.
  static void SetCapacity(std::size_t lines);

  static EventToken AddListener(Listener listener);
  static void RemoveListener(EventToken token);

  // Forgets the kept lines, the count and the listeners (the game restarting in-process). The
  // stderr switch, the file and the capacity stay as they are.
  static void Reset();
};

}  // namespace engine
