// Saves that fail while the game runs: the player is told once, and the
// unsaved progress is written when space comes back.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include "app/control/ControlServer.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "support/HeadlessOptions.h"
#include "support/LoggedErrors.h"
#include "support/TempStore.h"

namespace {

namespace fs = std::filesystem;

struct SaveProblem : testing::Test {
  test::TempStore store;
  app::Options options = test::HeadlessOptions(store.dir() / "data");
  app::GameApp game{options};
  app::ControlServer server{game};
  rlimit unlimited{};

  app::ControlServer::Json Run(const std::string& line) { return server.HandleLine(line); }
  bool BannerShown() { return Run(R"({"cmd":"find","path":"SaveProblemNotice/Banner"})")["activeSelf"].get<bool>(); }

  // A file size limit just above the data directory's files stands in for a full disk:
  // writes past it fail with EFBIG as they would with ENOSPC.
  void FillTheDisk() {
    std::uintmax_t largest = 0;
    for (const auto& entry : fs::recursive_directory_iterator(options.dataDir))
      if (entry.is_regular_file()) largest = std::max(largest, entry.file_size());
    getrlimit(RLIMIT_FSIZE, &unlimited);
    signal(SIGXFSZ, SIG_IGN);
    const rlimit full{.rlim_cur = largest + 4096, .rlim_max = unlimited.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  void FreeTheDisk() {
    setrlimit(RLIMIT_FSIZE, &unlimited);
    signal(SIGXFSZ, SIG_DFL);
  }
  void TearDown() override { FreeTheDisk(); }
};

TEST_F(SaveProblem, ThePlayerIsToldOnceAndProgressIsSavedWhenSpaceComesBack) {
  test::ExpectLoggedError("Prefs: could not save");
  ASSERT_TRUE(Run(R"({"cmd":"advance","seconds":1})")["ok"].get<bool>());
  EXPECT_FALSE(BannerShown());

  FillTheDisk();
  const std::string diary(256 * 1024, 'x');
  ASSERT_TRUE(
      Run(R"({"cmd":"prefs","op":"set","key":"Diary","type":"string","value":")" + diary + "\"}")["ok"].get<bool>());
  Run(R"({"cmd":"frames","count":1})");
  EXPECT_TRUE(BannerShown());
  const auto text = Run(R"({"cmd":"find","path":"SaveProblemNotice/Banner/Text"})")["text"].get<std::string>();
  EXPECT_EQ(text.rfind("Progress cannot be saved: ", 0), 0u) << text;
  Run(R"({"cmd":"advance","seconds":20})");
  EXPECT_FALSE(BannerShown()) << "told once, not every frame";
  EXPECT_EQ(engine::Log::Lines("told the player that progress cannot be saved").size(), 1u);

  FreeTheDisk();
  Run(R"({"cmd":"advance","seconds":3})");
  EXPECT_EQ(engine::Prefs::SaveProblem(), "");
  ASSERT_TRUE(engine::Prefs::Open(options.dataDir / "prefs.db"));
  EXPECT_EQ(engine::Prefs::GetString("Diary"), diary) << "written once the disk had room again";
}

}  // namespace
