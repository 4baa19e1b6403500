// Analytics: what reaches the event store while the platform services are and are not
// connected, the log server's lines, and the store across runs and when it cannot be written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "sdk/analytics/AnalyticParamKey.h"
#include "sdk/analytics/AnalyticsEventStore.h"
#include "sdk/analytics/AnalyticsService.h"
#include "sdk/analytics/LogParameter.h"
#include "sdk/analytics/MockLogServer.h"
#include "services/firebase/FirebaseService.h"
#include "services/firebase/NetworkReachability.h"

namespace {

namespace fs = std::filesystem;
using sdk::AnalyticsEventStore;
using sdk::AnalyticsService;
using sdk::EventSink;
using sdk::LogParameter;
using testing::ElementsAre;
using testing::IsEmpty;

// Thirty of these steps make 0.5 s only up to rounding, so an event's time is compared with a
// tolerance.
constexpr double kFrame = 1.0 / 60;

struct Analytics : testing::Test {
  Analytics() {
    engine::Log::SetStderr(false);
    // Runs after the runtime is built, so lines logged during its start do not reach the test that
    // compares the whole log.
    engine::Log::Reset();
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    data = fs::temp_directory_path() /
           ("hideaway-analytics-" + std::string(test->name()) + "-" + std::to_string(getpid()));
    // Removed but not created again: one test lets the store open a path that does not exist yet,
    // another puts a plain file there.
    fs::remove_all(data);
  }
  ~Analytics() override {
    // The runtime is a member and outlives this body, so errors collected in its frames can still
    // be read.
    EXPECT_THAT(runtime.TakeErrors(), IsEmpty());
    fs::remove_all(data);
  }

  fs::path data;
  engine::Runtime runtime;

  void Run(double seconds) {
    // Rounds to the nearest frame, so 1.1 s gives 66 frames even if the quotient falls slightly
    // short.
    for (long i = 0, frames = std::lround(seconds / kFrame); i < frames; ++i) runtime.RunFrame(kFrame);
  }
  // Turns each event into one line, such as run 1 analytics level_win {"level":1}. The store is a
  // parameter so that a second store on the same folder can be read the same way.
  static std::vector<std::string> Stored(const AnalyticsEventStore& store = AnalyticsEventStore::Get()) {
    std::vector<std::string> events;
    for (const sdk::StoredEvent& event : store.Events())
      events.push_back("run " + std::to_string(event.run) + " " + std::string(ToString(event.sink)) + " " + event.name +
                       " " + event.params.dump());
    return events;
  }
};

TEST_F(Analytics, UserEventsSentWhileNotConnectedAreDroppedSilentlyAndNeverDeliveredLater) {
  // Switched off before the service is fetched, so it cannot connect during the three seconds that
  // follow.
  services::NetworkReachability::Get().SetReachable(false);
  services::FirebaseService& service = services::FirebaseService::Instance();
  Run(3);
  // Counted after the wait, so lines logged by attempts to connect are not blamed on the two
  // events.
  const std::uint64_t lines = engine::Log::Count();
  AnalyticsService::LogEventLevelStart(0);
  AnalyticsService::LogEventRewardedVideoShow(0, sdk::AnalyticParamKey::REWARD_SPECIAL_ITEM);
  EXPECT_EQ(engine::Log::Count(), lines);

  services::NetworkReachability::Get().SetReachable(true);
  Run(1.1);
  ASSERT_TRUE(service.IsConnected.Value());
  // The only user event sent while connected. If level_start had been queued instead of dropped,
  // it would show up in the list below as well.
  AnalyticsService::LogEventLevelWin(1);

  // The attribution half of an ad event is handed over at once, connected or not.
  EXPECT_THAT(Stored(),
              ElementsAre(R"(run 1 attribution rewarded_video_show {"level":"0","placement":"reward_special_item"})",
                          R"(run 1 analytics level_win {"level":1})"));
}

TEST_F(Analytics, TheMockLogServerWritesOneGreenLinePerEvent) {
  EXPECT_EQ(LogParameter("level", std::int64_t{3}).ToString(), "level Long 3");
  sdk::MockLogServer server;
  // The C++ type picks the type name in the line: a 64-bit integer is written as Long, text as
  // String, a double as Double.
  const std::array parameters{LogParameter("level", std::int64_t{3}), LogParameter("placement", "reward_skin"),
                              LogParameter("ratio", 0.5)};
  // The layout depends on the call: an array puts each parameter on a line of its own, one pair
  // follows "param:" on the same line, and two pairs are put in brackets.
  server.LogEvent("app_open_ads_show");
  server.LogEvent("rewarded_video_show", parameters);
  server.LogEvent("level_start", "level", 4);
  server.LogEvent("shop", "skin", "Bear");
  server.LogEvent("buy", "skin", "Bear", "price", "250");
  server.LogScene("LobbyScene");

  std::vector<std::string> lines;
  // Asks for the lines without a filter, so an extra line from anywhere fails the comparison.
  for (const engine::LogLine& line : engine::Log::Lines()) lines.push_back(line.text);
  EXPECT_THAT(lines, ElementsAre("<color=#00FFA3>Mock log: app_open_ads_show</color>",
                                 "<color=#00FFA3>Mock log: rewarded_video_show\nlevel Long 3\n"
                                 "placement String reward_skin\nratio Double 0.5\n</color>",
                                 "<color=#00FFA3>Mock log: level_start param: level 4</color>",
                                 "<color=#00FFA3>Mock log: shop param: skin Bear</color>",
                                 "<color=#00FFA3>Mock log: buy param: (skin-Bear) , (price-250)</color>",
                                 "<color=#00FFA3>Mock log: Scene LobbyScene</color>"));
}

TEST_F(Analytics, TheStoreKeepsEveryRunInOrderWithTypedParameters) {
  AnalyticsEventStore& store = AnalyticsEventStore::Get();
  // Recorded before a folder is open. Open must not lose it: it has to come out of the file first,
  // in run 1.
  store.Record(EventSink::Analytics, "before_open");
  ASSERT_TRUE(store.Open(data));
  Run(0.5);
  // The last value is left empty; its key has to be kept, with null.
  const std::vector<sdk::AnalyticsParameter> parameters{
      {"level", std::int64_t{3}}, {"placement", std::string("reward_skin")}, {"value", 0.25}, {"absent", {}}};
  store.Record(EventSink::Analytics, "typed", parameters);

  // Plays the next launch: a second store opens the same folder, reads what the first wrote and
  // counts as run 2.
  AnalyticsEventStore nextLaunch(runtime);
  ASSERT_TRUE(nextLaunch.Open(data));
  // Here the level is text and has to keep its quotes, while the number 3 of run 1 comes back
  // without them.
  nextLaunch.Record(EventSink::Attribution, "interstitial_show",
                    std::vector<sdk::AnalyticsParameter>{{"level", std::string("3")}});

  EXPECT_THAT(Stored(nextLaunch),
              ElementsAre("run 1 analytics before_open {}",
                          R"(run 1 analytics typed {"level":3,"placement":"reward_skin","value":0.25,"absent":null})",
                          R"(run 2 attribution interstitial_show {"level":"3"})"));
  const std::vector<sdk::StoredEvent> events = nextLaunch.Events();
  // The typed event, recorded after half a second of frames; the time has to survive the trip
  // through the file.
  EXPECT_NEAR(events[1].time, 0.5, 1e-6);
}

TEST_F(Analytics, AStoreThatCannotBeWrittenWarnsOnceAndTheEventsAreDropped) {
  // A plain file takes the folder's path, so the store cannot create its folder there. Unlike
  // missing permissions, this also stops a run as root.
  std::ofstream(data) << "a file where the data folder should be";
  AnalyticsEventStore& store = AnalyticsEventStore::Get();
  EXPECT_FALSE(store.Open(data));
  store.Record(EventSink::Analytics, "level_start");
  store.Record(EventSink::Attribution, "interstitial_show");

  // Covers the failed Open and both records: the later events go without a warning of their own.
  const auto warnings = engine::Log::Lines("events.db");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].level, engine::LogLevel::Warning);
  // Dropped means that the events are not held in memory either.
  EXPECT_THAT(Stored(), IsEmpty());
}

}  // namespace
