// Platform-service start-up: when it connects, and the backup-interstitial switch that the ad
// manager takes from the remote config, fetched or defaulted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "sdk/ads/AdManager.h"
#include "services/firebase/FirebaseService.h"
#include "services/firebase/NetworkReachability.h"
#include "services/firebase/PlatformSdk.h"

namespace {

namespace fs = std::filesystem;
using services::FirebaseService;
using testing::IsEmpty;

constexpr double kFrame = 1.0 / 60;

// Each test runs its own launches (runtimes) on a fresh data directory.
struct Firebase : testing::Test {
  // The log is shared by the whole process, so lines from an earlier test are cleared. The process
  // id keeps test programs running side by side out of each other's directory, and removing it
  // first clears what a killed run may have left.
  Firebase() {
    engine::Log::SetStderr(false);
    engine::Log::Reset();
    data = fs::temp_directory_path() / ("hideaway-firebase-" + std::to_string(getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
  }
  ~Firebase() override { fs::remove_all(data); }

  fs::path data;

  // Rounds to whole frames, as the division may land just beside one: 10.5 s is 630 frames and 0.1
  // s is 6.
  static void Run(engine::Runtime& runtime, double seconds) {
    for (long i = 0, frames = std::lround(seconds / kFrame); i < frames; ++i) runtime.RunFrame(kFrame);
  }
};

TEST_F(Firebase, StartingOfflineConnectsAboutASecondAfterTheNetworkComesUp) {
  engine::Runtime runtime;
  // Set before Instance(), so that the service starts up with no network.
  services::NetworkReachability::Get().SetReachable(false);
  FirebaseService& service = FirebaseService::Instance();
  Run(runtime, 10.5);
  EXPECT_FALSE(service.IsConnected.Value());
  services::NetworkReachability::Get().SetReachable(true);
  // The checks bracket the connection: not yet after 0.4 s of network, but there after 0.4 + 0.7 =
  // 1.1 s.
  Run(runtime, 0.4);
  EXPECT_FALSE(service.IsConnected.Value());
  Run(runtime, 0.7);
  EXPECT_TRUE(service.IsConnected.Value());
  const auto lines = engine::Log::Lines("Firebase initialize");
  // Exactly one line, so the ten seconds offline logged no attempts under this text.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "Firebase initialize : True");
  EXPECT_THAT(runtime.TakeErrors(), IsEmpty());
}

TEST_F(Firebase, TheAdManagerTakesTheBackupSwitchFromTheRemoteFileOrElseItsDefault) {
  struct Case {
    // No value means that no file is written, which is a different case from a file that cannot be
    // used.
    std::optional<std::string> file;
    bool expected;
    bool warns;
  };
  // An unknown key is ignored without a warning, and a missing file quietly gives the default. A
  // value of the wrong type and cut-off JSON also give the default, with one warning each.
  for (const Case& c :
       {Case{R"({"config_tarnwick_show_inter_backup": true, "unknown_key": 3})", true, false},
        Case{std::nullopt, false, false}, Case{R"({"config_tarnwick_show_inter_backup": "yes"})", false, true},
        Case{R"({"config_tarnwick_show_inter_backup": tr)", false, true}}) {
    SCOPED_TRACE(c.file.value_or("no file"));
    // The warning count below covers all lines since the last reset, so each row needs a fresh
    // log.
    engine::Log::Reset();
    // Without this the row with no file would read the one written by the row before.
    fs::remove(data / "remote-config.json");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // service looks for it.
    if (c.file) std::ofstream(data / "remote-config.json") << *c.file;
    engine::Runtime runtime;
    sdk::AdManager& adManager = engine::GameObject::Create("AdManager").AddComponent<sdk::AdManager>();
    // Must come before the service starts, so that the fetch reads this test's directory.
    services::PlatformSdk::Get().SetDataDirectory(data);
    FirebaseService::Instance();
    Run(runtime, 1.0);
    EXPECT_FALSE(adManager.MustShowInterBackup());  // not fetched yet
    // Six more frames take the run from 1.0 s to 1.1 s, within which the fetched value arrives.
    Run(runtime, 0.1);
    EXPECT_EQ(adManager.MustShowInterBackup(), c.expected);
    EXPECT_EQ(engine::Log::Lines("remote-config.json").size(), c.warns ? 1u : 0u);
    EXPECT_THAT(runtime.TakeErrors(), IsEmpty());
  }
}

}  // namespace
