// The command line: flags, values and the one-line errors.
#include <gtest/gtest.h>

#include "app/boot/Options.h"

namespace {

// Feeds argument lists to the parser with two fixed default folders and compares the resulting
// options, or the exact error text; no game is started.
app::ParsedOptions Parse(std::vector<std::string> args) { return app::ParseOptions(args, "/data", "/content"); }

TEST(Options, ReadsFlagsAndValues) {
  const auto parsed = Parse({"--headless", "--script", "s.txt", "--data-dir", "/tmp/d", "--seed", "42", "--offline",
                             "--render-sounds", "/tmp/wav"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_TRUE(parsed.options.headless && parsed.options.offline);
  EXPECT_EQ(parsed.options.scripts, std::vector<std::filesystem::path>{"s.txt"});
  EXPECT_EQ(parsed.options.dataDir, "/tmp/d");
  // No argument here names a content folder, so the second default handed over by Parse comes
  // through, while --data-dir has replaced the first.
  EXPECT_EQ(parsed.options.contentDir, "/content");
  EXPECT_EQ(parsed.options.seed, 42u);
  EXPECT_FALSE(Parse({}).options.seed) << "no --seed: the game chooses";
  EXPECT_EQ(parsed.options.renderSoundsDir, "/tmp/wav");
}

TEST(Options, BadCommandLinesNameTheFlag) {
  // Messages are compared whole, so rewording one breaks its case. 4294967295 is the largest
  // 32-bit unsigned value, and -1 must be refused rather than wrap round to it.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--fast"}, "--fast: unknown option (see --help)"},
      {{"--seed", "abc"}, "--seed: expected a whole number from 0 to 4294967295, got \"abc\""},
      {{"--seed", "-1"}, "--seed: expected a whole number from 0 to 4294967295, got \"-1\""},
      {{"--data-dir"}, "--data-dir: needs a value"},
      {{"--control"}, "--control: needs --headless"},
      {{"--headless", "--control", "--script", "x"}, "--script: cannot be combined with --control"},
  };
  for (const auto& [args, message] : cases) EXPECT_EQ(Parse(args).error, message);
}

}  // namespace
