/*
 * Checks the log by writing lines and reading them back from the store, from listeners and from
 * the file on disk. Every call goes to the one shared Log, so the fixture empties it before each
 * test and afterwards closes the file and restores the capacity. Log::Count serves as a bookmark:
 * a test takes it, writes, and asks LinesSince for what came later. The file tests work in a
 * temporary folder named after the process, so that runs side by side do not meet.
 */
#include "engine/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::vector<std::string> Texts(const std::vector<LogLine>& lines) {
  std::vector<std::string> texts;
  for (const LogLine& line : lines) texts.push_back(line.text);
  return texts;
}

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    Log::Reset();
  }
  void TearDown() override {
    Log::CloseFile();
    Log::SetCapacity(Log::kDefaultCapacity);
    Log::Reset();
    Log::SetStderr(true);
  }
};

TEST_F(LogTest, KeepsTheNewestLinesBehindOneMarkerSayingHowManyWereDropped) {
  Log::SetCapacity(3);
  for (int i = 1; i <= 5; ++i) Log::Info("line " + std::to_string(i));

  // The count includes dropped lines: 5 were written though only 3 are held.
  EXPECT_EQ(Log::Count(), 5u);
  EXPECT_THAT(Texts(Log::Lines()), ElementsAre(HasSubstr("2 earlier log lines"), "line 3", "line 4", "line 5"));
  EXPECT_THAT(Texts(Log::LinesSince(1)), ElementsAre(HasSubstr("1 earlier log lines"), "line 3", "line 4", "line 5"));
  EXPECT_THAT(Texts(Log::LinesSince(3)), ElementsAre("line 4", "line 5"));
  EXPECT_THAT(Texts(Log::Lines("line 4")), ElementsAre("line 4"));
}

TEST_F(LogTest, LinesSinceACountHoldOnlyTheLinesWrittenAfterIt) {
  Log::Info("alpha before");
  const std::uint64_t start = Log::Count();
  Log::Warning("alpha one");
  Log::Info("beta");
  Log::Error("alpha two");

  const std::vector<LogLine> lines = Log::LinesSince(start, "alpha");
  ASSERT_THAT(Texts(lines), ElementsAre("alpha one", "alpha two"));
  EXPECT_EQ(lines[0].level, LogLevel::Warning);
  EXPECT_EQ(lines[1].level, LogLevel::Error);
  EXPECT_TRUE(Log::LinesSince(Log::Count()).empty());

  Log::Reset();
  EXPECT_EQ(Log::Count(), 0u);
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(LogTest, ListenersRemovedDuringALineAreNotCalledAgain) {
  std::vector<std::string> calls;
  // Declared ahead of the listeners, which capture the tokens by reference and read them only once
  // a line is logged, when both are set.
  EventToken first = 0;
  EventToken second = 0;
  first = Log::AddListener([&](LogLevel, std::string_view text) {
    // The listener goes on using its captures after removing itself, so the log must keep it alive
    // until it returns. The second listener is removed before its turn and misses even this line.
    Log::RemoveListener(first);
    Log::RemoveListener(second);
    calls.push_back("first: " + std::string(text));
  });
  second = Log::AddListener([&](LogLevel, std::string_view text) { calls.push_back("second: " + std::string(text)); });

  Log::Info("one");
  Log::Info("two");

  EXPECT_THAT(calls, ElementsAre("first: one"));
  EXPECT_THAT(Texts(Log::Lines()), ElementsAre("one", "two"));
}

TEST_F(LogTest, FileGetsLevelPrefixesWhileTheStoreKeepsTheTextAsWritten) {
  const auto folder = std::filesystem::temp_directory_path() / ("hideaway-log-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  const auto file = folder / "logs" / "game.log";
  // Neither the folder nor "logs" exists yet, so OpenFile has to create both.
  ASSERT_TRUE(Log::OpenFile(file));

  Log::Info("<b>plain</b>");
  Log::Warning("careful");
  Log::Error("broken");

  std::ostringstream written;
  // Read while the log still has the file open, so each line must have reached it by the time its
  // call returned.
  written << std::ifstream(file).rdbuf();
  EXPECT_EQ(written.str(), "<b>plain</b>\nwarning: careful\nerror: broken\n");
  EXPECT_THAT(Texts(Log::Lines()), ElementsAre("<b>plain</b>", "careful", "broken"));
  Log::CloseFile();
  std::filesystem::remove_all(folder);
}

// Across boots and within one, the file stays under its bound: past it, the
// lines so far move to "<file>.1" and a new file starts.
TEST_F(LogTest, TheFileIsRotatedWhenItReachesItsBound) {
  const auto folder = std::filesystem::temp_directory_path() / ("hideaway-log-rotate-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  const auto file = folder / "log.txt";
  const auto older = folder / "log.txt.1";
  Log::SetMaxFileBytes(100);
  const std::string line(29, 'x');  // 30 bytes with its newline

  for (int boot = 0; boot < 3; ++boot) {
    ASSERT_TRUE(Log::OpenFile(file));
    Log::Info(line);
    Log::CloseFile();
  }
  // Three boots add 30 bytes each. Opening must append, and 90 is still below the bound of 100.
  EXPECT_EQ(std::filesystem::file_size(file), 90u);
  EXPECT_FALSE(std::filesystem::exists(older));

  ASSERT_TRUE(Log::OpenFile(file));
  Log::Info(line);  // 120 bytes: rotated
  Log::Info("after");
  EXPECT_EQ(std::filesystem::file_size(older), 120u);
  EXPECT_EQ(std::filesystem::file_size(file), 6u);
  // From 6 bytes, four lines reach 126 and rotate, four more reach 120 and rotate, and two leave
  // 60. A file passes the bound by its last line only, hence the limit of 129.
  for (int i = 0; i < 10; ++i) Log::Info(line);
  EXPECT_LT(std::filesystem::file_size(file), 100u + line.size());
  EXPECT_LT(std::filesystem::file_size(older), 100u + line.size());

  Log::CloseFile();
  Log::SetMaxFileBytes(Log::kDefaultMaxFileBytes);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
