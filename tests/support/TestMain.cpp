// The tests' main: GoogleTest with the check that fails a test in which the
// game logged an error it did not declare (LoggedErrors.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "support/LoggedErrors.h"

namespace test {
namespace {

struct Expectation {
  std::string contains;
  bool seen = false;
};

std::mutex expectationsMutex;
std::vector<Expectation> expectations;

class FailOnLoggedErrors final : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override {
    m_start = engine::Log::Count();
    std::lock_guard lock(expectationsMutex);
    expectations.clear();
  }

  // Listeners get OnTestEnd in reverse order: this one, added last, runs
  // before the result printer, so a failure added here shows on the test.
  void OnTestEnd(const testing::TestInfo&) override {
    // A test that reset the log (a game booting in-process) kept only what came after.
    const std::uint64_t since = engine::Log::Count() >= m_start ? m_start : 0;
    std::lock_guard lock(expectationsMutex);
    for (const engine::LogLine& line : engine::Log::LinesSince(since)) {
      if (line.level != engine::LogLevel::Error) continue;
      auto expected = std::find_if(expectations.begin(), expectations.end(), [&](const Expectation& e) {
        return line.text.find(e.contains) != std::string::npos;
      });
      if (expected != expectations.end())
        expected->seen = true;
      else
        ADD_FAILURE() << "the game logged an error the test does not expect: " << line.text;
    }
    for (const Expectation& e : expectations)
      if (!e.seen) ADD_FAILURE() << "the game logged no error containing \"" << e.contains << "\"";
  }

 private:
  std::uint64_t m_start = 0;
};

}  // namespace

void ExpectLoggedError(std::string contains) {
  std::lock_guard lock(expectationsMutex);
  expectations.push_back({std::move(contains)});
}

}  // namespace test

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new test::FailOnLoggedErrors);
  return RUN_ALL_TESTS();
}
