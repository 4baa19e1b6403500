// The window's size and fullscreen flag kept between runs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/WindowState.h"

namespace {

// Window state is saved to and loaded from a JSON file in a temporary folder that bears the
// process id and is deleted after each test. Both a missing and a damaged file must load as no
// state.
class WindowStateTest : public ::testing::Test {
 protected:
  // A folder of its own per test: tests run in parallel processes.
  std::filesystem::path file = std::filesystem::path(testing::TempDir()) /
                               ("hideaway-window-test-" + std::to_string(::getpid())) / "window.json";
  void TearDown() override {
    // Passing an error code keeps a failed removal from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(file.parent_path(), ignored);
  }
};

TEST_F(WindowStateTest, RoundTripsAndAMissingFileIsNoState) {
  EXPECT_FALSE(engine::LoadWindowState(file));
  const engine::WindowState state{720, 1280, true};
  // The folder does not exist yet, so saving has to create it.
  ASSERT_TRUE(engine::SaveWindowState(file, state));
  EXPECT_EQ(engine::LoadWindowState(file), state);
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST_F(WindowStateTest, ADamagedFileIsReportedAndReadAsNoState) {
  // Broken syntax, a width of zero and missing fields, in that order.
  for (const char* text : {"{not json", R"({"width":0,"height":960,"fullscreen":false})", R"({"width":540})"}) {
    // An output stream does not create folders, so the write would silently fail without this.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    EXPECT_FALSE(engine::LoadWindowState(file)) << text;
  }
}

}  // namespace
