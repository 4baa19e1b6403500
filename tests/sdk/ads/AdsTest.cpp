// The ad manager over the house ad network: what a show does with and without a loaded ad, how
// rewarded videos pay, what is reported, the settings file, consent, and the app-open ads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/AdsConfig.h"
#include "sdk/ads/AppOpenAdManager.h"
#include "sdk/ads/HouseAdNetwork.h"
#include "sdk/ads/IronSourceManager.h"
#include "sdk/analytics/AnalyticParamKey.h"
#include "sdk/analytics/AnalyticsEventStore.h"
#include "services/firebase/FirebaseService.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using sdk::AnalyticParamKey;
using sdk::EventSink;
using testing::ElementsAre;
using testing::IsEmpty;

// The step handed to each RunFrame. Spans in seconds become whole frames: 0.6 s is 36 of them and
// 1.1 s is 66.
constexpr double kFrame = 1.0 / 60;

// Gives each test empty preferences, an empty log and a data folder of its own. The constructor's
// body runs after the members are built, so anything logged while the ad manager was created is
// cleared too.
struct Ads : testing::Test {
  Ads() {
    engine::Log::SetStderr(getenv("HIDEAWAY_TEST_LOG") != nullptr);
    engine::Log::Reset();
    engine::Prefs::DeleteAll();
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    // A slash, which gtest puts in the names of parameterised tests, would split the folder's name
    // into nested folders.
    std::replace(name.begin(), name.end(), '/', '-');
    // The process id keeps two runs of the same test at the same time out of each other's files.
    data = fs::temp_directory_path() / ("hideaway-ads-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
  }
  // The body runs before the members are destroyed, so the runtime is still there to hand over its
  // errors. One collected during a frame fails the test here, even when the test's own
  // expectations held.
  ~Ads() override {
    EXPECT_THAT(runtime.TakeErrors(), IsEmpty());
    engine::Prefs::DeleteAll();
    fs::remove_all(data);
  }

  fs::path data;
  // Members are built in the order of their declaration, so the runtime has to stay above
  // adManager, whose initialiser creates game objects.
  engine::Runtime runtime;
  sdk::HouseAdNetwork& network = sdk::HouseAdNetwork::Get();
  sdk::AdManager& adManager = CreateAdManager();

  // Static, as it runs while the fixture is still being built and needs none of its members. The
  // IronSourceManager sits on a child of the ad manager's object.
  static sdk::AdManager& CreateAdManager() {
    GameObject& object = GameObject::Create("AdManager");
    sdk::AdManager& manager = object.AddComponent<sdk::AdManager>();
    GameObject::Create("IronSourceManager", &object.transform()).AddComponent<sdk::IronSourceManager>();
    return manager;
  }
  void Run(double seconds) {
    // Rounds instead of truncating: a quotient that came out just under 36 would otherwise lose a
    // frame.
    for (long i = 0, frames = std::lround(seconds / kFrame); i < frames; ++i) runtime.RunFrame(kFrame);
  }
  void WriteSettings(const std::string& json) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadSettings reads it.
    std::ofstream(data / "ads.json") << json;
    network.LoadSettings(data);
  }
  // Starts the mediation and waits for its first ads to load.
  void StartAds() {
    adManager.Init();
    Run(0.6);
  }
  void ConnectPlatformServices() {
    services::FirebaseService::Instance();
    Run(1.1);
    // A failed ASSERT leaves only this helper; the calling test records the failure and runs on.
    ASSERT_TRUE(services::FirebaseService::Instance().IsConnected.Value());
  }
  // Lists the stored events of one name in the store's order, each as its sink and its parameters
  // in JSON, such as "attribution {}". One comparison then checks the count, the order, the sinks
  // and the value types.
  static std::vector<std::string> Shows(std::string_view event) {
    std::vector<std::string> found;
    for (const sdk::StoredEvent& stored : sdk::AnalyticsEventStore::Get().Events())
      if (stored.name == event) found.push_back(std::string(ToString(stored.sink)) + " " + stored.params.dump());
    return found;
  }
  static std::vector<std::string> LogLines(std::string_view contains) {
    std::vector<std::string> lines;
    for (const engine::LogLine& line : engine::Log::Lines(contains)) lines.push_back(line.text);
    return lines;
  }
};

TEST_F(Ads, WithoutALoadedVideoNothingIsShownOrGrantedAndTheShowStartsTheLoadThatMakesTheNextOneWork) {
  StartAds();
  network.SetFills(false);  // drops the loaded video; nothing else asks for one
  std::vector<int> rewards;
  const auto reward = [&](int result) { rewards.push_back(result); };
  const auto placement = AnalyticParamKey::REWARD_SKIN_IN_SHOP_PLACEMENT;

  EXPECT_FALSE(adManager.ShowRewardedAd(reward, 0, placement));
  EXPECT_FALSE(network.ShownAd());
  EXPECT_THAT(Shows("rewarded_video_show"), IsEmpty());

  // Fills are back on before another frame runs, so the load begun by the refused show can end
  // with a video. The test itself never asks for one.
  network.SetFills(true);
  Run(0.6);
  ASSERT_TRUE(adManager.ShowRewardedAd(reward, 0, placement));
  ASSERT_TRUE(network.ShownAd());
  EXPECT_EQ(network.ShownAd()->format, sdk::AdFormat::RewardedVideo);
  EXPECT_EQ(network.ShownAd()->placement, placement);
  network.FinishShownAd(true);
  // Both shows were given the same callback, so a single entry also proves that the refused show
  // did not call it.
  EXPECT_THAT(rewards, ElementsAre(sdk::AdManager::REWARD_SUCCESS));
}

TEST_F(Ads, OnlyTheCallbackOfAVideoWatchedToItsEndIsPaidAndOnlyOnce) {
  StartAds();
  // One list for each show, so a reward paid to an earlier show's callback would turn up in the
  // wrong list. The callbacks keep references to these lists.
  std::vector<int> first, second, third;
  const auto show = [&](std::vector<int>& into) {
    EXPECT_TRUE(adManager.ShowRewardedAd([&into](int result) { into.push_back(result); }, 1,
                                         AnalyticParamKey::RUNNER_MODE_MORE_PRIZE));
  };

  show(first);
  Run(1);
  EXPECT_TRUE(network.CloseShownAd());  // closed early: no reward
  // Lets the next video load, since show expects each of its calls to succeed.
  Run(0.6);
  show(second);
  // Closing after one second paid nothing; after five seconds the same call has to pay.
  Run(5);
  EXPECT_TRUE(network.CloseShownAd());
  Run(0.6);
  show(third);
  Run(5);
  EXPECT_TRUE(network.CloseShownAd());

  EXPECT_THAT(first, IsEmpty());
  EXPECT_THAT(second, ElementsAre(1));
  EXPECT_THAT(third, ElementsAre(1));
}

TEST_F(Ads, AnInterstitialIsReportedWithLevelAndPlacementOnlyWhenShownAndClosesAfterTwoSeconds) {
  // The show's report has an analytics half, and such user events are dropped while the platform
  // services are not connected.
  ConnectPlatformServices();
  StartAds();
  network.SetFills(false);
  EXPECT_FALSE(adManager.ShowInterstitialAd(2, AnalyticParamKey::RUNNER_WIN_PLACEMENT));
  EXPECT_THAT(Shows("interstitial_show"), IsEmpty());

  network.SetFills(true);
  Run(0.6);
  ASSERT_TRUE(adManager.ShowInterstitialAd(2, AnalyticParamKey::RUNNER_WIN_PLACEMENT));
  // One show is stored once for each sink. Attribution gets the level as the string "2", analytics
  // as the number 2.
  EXPECT_THAT(Shows("interstitial_show"), ElementsAre(R"(attribution {"level":"2","placement":"runner_mode_win"})",
                                                      R"(analytics {"level":2,"placement":"runner_mode_win"})"));
  // 114 frames leave the ad too young to close; the 6 after them bring it to two seconds.
  Run(1.9);
  EXPECT_FALSE(network.CloseShownAd());
  Run(0.1);
  EXPECT_TRUE(network.CloseShownAd());
  EXPECT_FALSE(network.ShownAd());
  Run(0.6);
  EXPECT_TRUE(network.IsInterstitialReady());  // closing asked for the next one
}

TEST_F(Ads, RevenueIsReportedOnlyForImpressionsThatNameTheirAdNetwork) {
  // Gathers the events of both revenue names in the store's order; an impression that counts adds
  // two.
  const auto reports = [] {
    std::vector<sdk::StoredEvent> found;
    for (const sdk::StoredEvent& event : sdk::AnalyticsEventStore::Get().Events())
      if (event.name == "ad_Impression_ironsource" || event.name == "ad_revenue") found.push_back(event);
    return found;
  };
  StartAds();
  // Later checks index from this count. If the banner left 2 reports, the interstitial's are
  // shown[2] and shown[3].
  const std::size_t bannerReports = reports().size();  // the banner shows once it has loaded
  ASSERT_TRUE(adManager.ShowInterstitialAd(0, AnalyticParamKey::HUNTER_WIN_PLACEMENT));
  const std::vector<sdk::StoredEvent> shown = reports();
  // Has to stop the test on a mismatch, as the indexing below would run past the end.
  ASSERT_EQ(shown.size(), bannerReports + 2);

  const sdk::StoredEvent& realtime = shown[bannerReports];
  EXPECT_EQ(realtime.sink, EventSink::Analytics);
  std::vector<std::string> keys;
  for (const auto& [key, value] : realtime.params.items()) keys.push_back(key);
  // The order counts as well: sorted keys would fail, with "placement" ahead of "value".
  EXPECT_THAT(keys, ElementsAre("ad_platform", "ad_source", "ad_unit_name", "currency", "value", "placement",
                                "country_code", "ad_format"));
  EXPECT_EQ(realtime.params["ad_source"], "house");
  EXPECT_EQ(realtime.params["placement"], "hunter_mode_win");
  EXPECT_TRUE(realtime.params["value"].is_number_float());
  const sdk::StoredEvent& attribution = shown[bannerReports + 1];
  EXPECT_EQ(attribution.sink, EventSink::Attribution);
  EXPECT_EQ(attribution.params["monetization_network"], "house");
  EXPECT_EQ(attribution.params["placement"], "hunter_mode_win");
  EXPECT_FALSE(attribution.params["ecpm_payload"].get<std::string>().empty());

  WriteSettings(R"({"adNetwork": ""})");
  // The ad on screen has to end, and another has to load, before a second show can succeed.
  network.FinishShownAd(false);
  Run(0.6);
  ASSERT_TRUE(adManager.ShowInterstitialAd(0, AnalyticParamKey::HUNTER_WIN_PLACEMENT));
  EXPECT_EQ(reports().size(), shown.size());
}

TEST_F(Ads, AMalformedSettingsFileWarnsOnceNamingItAndTheDefaultsStand) {
  struct Case {
    const char* json;
    const char* fault;
  };
  // The first three parse as JSON, so the warning can give the path of the bad value. The last two
  // fail in the parser, which leaves no path to name.
  for (const Case& c : {Case{"{\"interstitial\": {\"fillRate\": 2}}", "/interstitial/fillRate"},
                        Case{"{\"banner\": {\"showLength\": 1}}", "/banner/showLength"},
                        Case{"{\"rewardedVideo\": {\"loadDelay\": \"soon\"}}", "/rewardedVideo/loadDelay"},
                        Case{"{\"adNetwork\": ", "not valid JSON"},
                        // A number no double holds (found by fuzz_ads_settings).
                        Case{"{\"banner\": {\"loadDelay\": 6E3333}}", "not valid JSON"}}) {
    SCOPED_TRACE(c.json);
    // Drops the previous case's warning, so the one counted below belongs to this file.
    engine::Log::Reset();
    WriteSettings(c.json);
    const auto warnings = engine::Log::Lines("ads.json");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].level, engine::LogLevel::Warning);
    EXPECT_THAT(warnings[0].text, testing::HasSubstr(c.fault));
    // Compares the whole struct: nothing from a rejected file may be kept.
    EXPECT_EQ(network.settings(), sdk::HouseAdSettings{});
  }
  engine::Log::Reset();
  // A good file still loads after the rejected ones, and it may name just the settings that it
  // changes.
  WriteSettings(R"({"rewardedVideo": {"showLength": 3}, "appOpen": {"fillRate": 0.5}})");
  EXPECT_THAT(LogLines("ads.json"), IsEmpty());
  EXPECT_EQ(network.settings().rewardedVideo.showLength, 3);
  EXPECT_EQ(network.settings().appOpen.fillRate, 0.5);
}

TEST_F(Ads, InitHandsTheStoredConsentToTheNetwork) {
  for (const auto& [stored, consent] : {std::pair{0, true}, std::pair{1, true}, std::pair{2, false}}) {
    // For 0 the key stays unwritten, which has to count as consent. Of the values tried, 2 alone
    // withholds it.
    if (stored) engine::Prefs::SetInt(sdk::AdsConfig::CONSENT_KEY, stored);
    // The same manager is initialised for each case, so Init has to read the key anew on each
    // call.
    adManager.Init();
    EXPECT_EQ(network.consent(), consent) << "stored " << stored;
  }
}

TEST_F(Ads, AppOpenAdsTryEachTierOnceAndThenStop) {
  // A fill rate of 0 refuses the requests, so each tier fails and the next one gets its turn.
  WriteSettings(R"({"appOpen": {"fillRate": 0}})");
  sdk::AppOpenAdManager& appOpen = sdk::AppOpenAdManager::Instance();
  network.InitAppOpen([&] { appOpen.LoadAd(); });
  // An app-open load fits into 0.6 s in the test below, so 3 s would have room for a fourth
  // request if trying went on.
  Run(3);
  EXPECT_THAT(LogLines("AOA"),
              ElementsAre("Failed to load AOA tier 1 - id: house/app-open/tier-1. Reason: no ad for this request",
                          "Failed to load AOA tier 2 - id: house/app-open/tier-2. Reason: no ad for this request",
                          "Failed to load AOA tier 3 - id: house/app-open/tier-3. Reason: no ad for this request"));
  EXPECT_EQ(LogLines("Start request Open App Ads").size(), 3u);
  EXPECT_FALSE(appOpen.IsAdAvailable());
}

TEST_F(Ads, AnAppOpenAdShowsOnceIsReportedAndTheNextLoadsWhenItCloses) {
  sdk::AppOpenAdManager& appOpen = sdk::AppOpenAdManager::Instance();
  network.InitAppOpen([&] { appOpen.LoadAd(); });
  Run(0.6);
  ASSERT_TRUE(appOpen.IsAdAvailable());
  EXPECT_FALSE(appOpen.IsShowed());

  appOpen.ShowAdIfAvailable();
  appOpen.ShowAdIfAvailable();  // one is showing: nothing
  ASSERT_TRUE(network.ShownAd());
  EXPECT_EQ(network.ShownAd()->format, sdk::AdFormat::AppOpen);
  EXPECT_TRUE(appOpen.IsShowed());
  // A single entry for two calls: the second one reported nothing.
  EXPECT_THAT(Shows("app_open_ads_show"), ElementsAre("attribution {}"));
  EXPECT_EQ(LogLines("Displayed app open ad").size(), 1u);

  EXPECT_TRUE(network.CloseShownAd());
  EXPECT_EQ(LogLines("Closed app open ad").size(), 1u);
  // The closed ad is used up, and its successor needs some frames to load.
  EXPECT_FALSE(appOpen.IsAdAvailable());
  Run(0.6);
  EXPECT_TRUE(appOpen.IsAdAvailable());
}

}  // namespace
