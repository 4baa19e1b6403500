#pragma once
// The options of a headless game on a data directory of the test's own, with
// the shipped content: what the tests that drive a whole game through its
// control server start it with.
#include <filesystem>

#include "app/boot/Options.h"

namespace test {

inline app::Options HeadlessOptions(const std::filesystem::path& dataDir) {
  app::Options options;
  options.headless = true;
  options.dataDir = dataDir;
  options.contentDir = std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content";
  return options;
}

}  // namespace test
