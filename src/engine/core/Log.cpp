/*
 * Sends each line through Write, which under one lock passes it to stderr, the file, the bounded
 * store and the listeners, in that order. All state sits in a single LogState, and each public
 * call that touches it takes its mutex first. The file is rotated by size as lines are added,
 * while the store drops its oldest lines. The running count outlives dropped lines, which lets
 * LinesSince tell a reader how many it missed.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

struct LogState {
  // Recursive: listeners run under the lock (so lines reach them in order) and may log or
  // remove themselves.
  std::recursive_mutex mutex;
  bool toStderr = true;
  std::ofstream file;
  std::filesystem::path filePath;
  // Running size of the open file, counting what earlier runs left in it, so Write need not ask
  // the file system for each line.
  std::uintmax_t fileBytes = 0;
  std::uintmax_t maxFileBytes = Log::kDefaultMaxFileBytes;
  std::deque<LogLine> kept;
  // Goes up with each line put in kept and is cleared with it, so count - kept.size() is the
  // number of lines dropped.
  std::uint64_t count = 0;
  std::size_t capacity = Log::kDefaultCapacity;
  Event<LogLevel, std::string_view> listeners;
};

// Built on first use, so code that runs during static initialisation can log too.
LogState& State() {
  static LogState state;
  return state;
}

std::string_view PrefixOf(LogLevel level) {
  switch (level) {
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
    case LogLevel::Info:
      break;
  }
  return {};
}

void DropBeyondCapacity(LogState& state) {
  while (state.kept.size() > state.capacity) state.kept.pop_front();
}

// Opens the file for appending; one grown past the bound is first moved to "<file>.1", in place
// of the one before.
void OpenFileLocked(LogState& state) {
  // A file that does not exist yet reports an error here and counts as 0 bytes.
  std::error_code error;
  state.fileBytes = std::filesystem::file_size(state.filePath, error);
  if (error) state.fileBytes = 0;
  if (state.fileBytes >= state.maxFileBytes) {
    // If the rename fails, fileBytes stays at the bound: lines go on being appended to the old
    // file, and the next one tries the move again.
    std::filesystem::rename(state.filePath, std::filesystem::path(state.filePath) += ".1", error);
    if (!error) state.fileBytes = 0;
  }
  state.file.open(state.filePath, std::ios::app);
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  std::string line(PrefixOf(level));
  line.append(text).push_back('\n');
  if (state.toStderr) std::fwrite(line.data(), 1, line.size(), stderr);
  if (state.file.is_open()) {
    state.file << line << std::flush;
    // The line that reaches the bound still ends up in the old file; the next one starts the new
    // file.
    if ((state.fileBytes += line.size()) >= state.maxFileBytes) {
      state.file.close();
      OpenFileLocked(state);
    }
  }
  state.kept.push_back({level, std::string(text)});
  ++state.count;
  DropBeyondCapacity(state);
  // Comes last, so a line logged by a listener follows this one in the file and the store as well.
  state.listeners.Invoke(level, text);
}

void Log::SetStderr(bool enabled) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.toStderr = enabled;
}

bool Log::OpenFile(const std::filesystem::path& file) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // Opening a stream that is still open would fail, so the previous file is closed first.
  state.file.close();
  std::error_code ignored;  // a folder that cannot be made shows as the open failing
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  state.filePath = file;
  OpenFileLocked(state);
  return state.file.is_open();
}

void Log::SetMaxFileBytes(std::uintmax_t bytes) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // Takes effect at the next file write or open; nothing is rotated here.
  state.maxFileBytes = bytes;
}

void Log::CloseFile() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.file.close();
}

std::vector<LogLine> Log::Lines(std::string_view contains) { return LinesSince(0, contains); }

std::vector<LogLine> Log::LinesSince(std::uint64_t count, std::string_view contains) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // With 12 lines written and 10 kept, firstKept is 2: LinesSince(0) begins with a marker for 2
  // lines, and LinesSince(5) skips 3 kept lines and starts at the sixth written.
  const std::uint64_t firstKept = state.count - state.kept.size();
  std::vector<LogLine> lines;
  if (count < firstKept) {
    LogLine marker{LogLevel::Info, "(" + std::to_string(firstKept - count) + " earlier log lines were dropped)"};
    if (Contains(marker.text, contains)) lines.push_back(std::move(marker));
  }
  // The upper limit handles a count taken before a Reset, which may exceed the present one: the
  // result is then empty.
  const std::uint64_t skipped = std::min<std::uint64_t>(count > firstKept ? count - firstKept : 0, state.kept.size());
  for (auto i = static_cast<std::size_t>(skipped); i < state.kept.size(); ++i) {
    if (Contains(state.kept[i].text, contains)) lines.push_back(state.kept[i]);
  }
  return lines;
}

std::uint64_t Log::Count() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  return state.count;
}

void Log::SetCapacity(std::size_t lines) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.capacity = lines;
  DropBeyondCapacity(state);
}

EventToken Log::AddListener(Listener listener) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  return state.listeners.Subscribe(std::move(listener));
}

void Log::RemoveListener(EventToken token) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.listeners.Unsubscribe(token);
}

void Log::Reset() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.kept.clear();
  state.count = 0;
  state.listeners.Clear();
}

}  // namespace engine
