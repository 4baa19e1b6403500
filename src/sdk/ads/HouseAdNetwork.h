#pragma once
// HouseAdNetwork: the game's own ad network, standing in for the ad-mediation and app-open ad SDKs
// (the game runs without a network). One per runtime (Get()), on the main thread and the game
// clock: requests complete on later frames and their outcomes arrive as notices.
//
// - Mediation side (interstitial, rewarded video, banner): Init() starts it and raises
//   InitializationCompleted on the next frame. A load completes after its unit's load delay and
//   fills with its fill rate (HouseAdSettings, from ads.json). SetFills(false) makes every load
//   fail and drops the loaded interstitial, rewarded video and app-open ads (not the banner).
// - One full-screen ad at a time is on screen (ShownAd()) until it is closed. CloseShownAd() is
//   the player's close button: an interstitial takes it showLength (2 s) after it appeared, a
//   rewarded video and an app-open ad at once. A rewarded video that has played its length (5 s)
//   is watched to its end (RewardedVideoEnded); closing it then raises RewardedVideoRewarded
//   before RewardedVideoClosed, closing it earlier pays nothing. FinishShownAd() ends the ad at
//   once, for automation. Every shown ad and every displayed banner reports an impression.
// - App-open side: InitAppOpen(), then LoadAppOpenAd(unit) hands over an AppOpenAd.
// Fill draws and revenue figures come from the network's own generator, never engine::Random, so
// ad settings do not shift the game's seeded sequence.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "sdk/ads/AppOpenAd.h"
#include "sdk/ads/HouseAdSettings.h"
#include "sdk/ads/MediationNotice.h"

namespace sdk {

enum class BannerPosition { Top, Bottom };
enum class AppState { Foreground, Background };
// "Foreground" or "Background".
std::string_view ToString(AppState state);

// The full-screen ad on screen.
struct OnScreenAd {
  AdFormat format;        // Interstitial, RewardedVideo or AppOpen
  std::string placement;  // empty for an app-open ad
  std::string adUnit;
  double shownAt = 0;     // game seconds
  double closableAt = 0;  // from then on CloseShownAd() closes it
  double endsAt = 0;      // a rewarded video: when it has played to its end; others: closableAt
  bool watchedToEnd = false;
};

// The loaded ad, or none with the reason.
using AppOpenLoadCallback = std::function<void(std::shared_ptr<AppOpenAd> ad, const AdError& error)>;

class HouseAdNetwork {
 public:
  // The app-open unit that always fills, for testing.
  static constexpr std::string_view APP_OPEN_TEST_UNIT = "house/app-open/test";

  explicit HouseAdNetwork(engine::Runtime& runtime);
  static HouseAdNetwork& Get() { return engine::Runtime::Current().Subsystem<HouseAdNetwork>(); }

  void LoadSettings(const std::filesystem::path& dataDirectory) { _settings = HouseAdSettings::Load(dataDirectory); }
  const HouseAdSettings& settings() const { return _settings; }

  engine::Event<const MediationNotice&>& Notices() { return _notices; }

  // Mediation start-up. The consent is recorded as handed over; Init() starts the given units once.
  void SetConsent(bool consent) { _consent = consent; }
  std::optional<bool> consent() const { return _consent; }
  void Init(std::string appKey, std::vector<AdFormat> units);
  bool IsInitialised() const { return _initialised; }
  // Writes the network's set-up to the log, with a warning for each gap.
  void ValidateIntegration() const;

  // The app going to the background and back; raises AppStateChanged on each change.
  void SetApplicationPaused(bool paused);
  engine::Event<AppState>& AppStateChanged() { return _appStateChanged; }

  void LoadInterstitial();
  bool IsInterstitialReady() const { return _interstitial.loaded; }
  void ShowInterstitial(std::string_view placement);

  void LoadRewardedVideo();
  bool IsRewardedVideoAvailable() const { return _rewardedVideo.loaded; }
  void ShowRewardedVideo(std::string_view placement);

  // A standard-size banner at the given edge of the screen.
  void LoadBanner(BannerPosition position);
  void DisplayBanner();
  void HideBanner() { _bannerDisplayed = false; }
  bool IsBannerLoaded() const { return _banner.loaded; }
  bool IsBannerDisplayed() const { return _bannerDisplayed; }
  BannerPosition bannerPosition() const { return _bannerPosition; }

  // App-open ads: onInitialised runs on the next frame; loads before that fail.
  void InitAppOpen(std::function<void()> onInitialised);
  void LoadAppOpenAd(std::string adUnit, AppOpenLoadCallback onLoaded);

  const std::optional<OnScreenAd>& ShownAd() const { return _shown; }
  // An ad is on screen and its close button takes a press.
  bool CanCloseShownAd() const;
  // The player's close button; false when no ad is on screen or it cannot be closed yet.
  bool CloseShownAd();
  // Ends the ad on screen at once: watched to its end and closed, or closed as early as
  // possible (a rewarded video then pays nothing). False when no ad is on screen.
  bool FinishShownAd(bool watchedToEnd);

  void SetFills(bool fills);
  bool Fills() const { return _fills; }

 private:
  friend class AppOpenAd;
  struct Unit {
    bool loading = false;
    bool loaded = false;
  };
  struct Posted {
    double dueTime;
    std::uint64_t frame;  // frame posted in
    std::function<void()> call;
  };

  double Now() const { return _runtime.time(); }
  // Runs call on a later frame, delaySeconds of game time from now.
  void Post(double delaySeconds, std::function<void()> call);
  void Advance();
  void Raise(MediationNotice notice) { _notices.Invoke(notice); }
  void Load(Unit& unit, AdFormat format, const HouseAdSettings::Unit& settings, std::function<void()> onLoaded,
            MediationEvent failed);
  bool Draws(double fillRate);
  std::optional<AdError> LoadError(AdFormat format, double fillRate);
  std::optional<AdError> ShowError(const Unit& unit) const;
  void PutOnScreen(AdFormat format, std::string_view placement, std::string_view adUnit, double closableAfter,
                   double length);
  void MarkWatchedToEnd();
  void EndShownAd(bool pay);
  void ShowAppOpen(std::shared_ptr<AppOpenAd> ad);
  double Revenue(AdFormat format);
  ImpressionData Impression(AdFormat format, std::string_view placement);

  engine::Runtime& _runtime;
  HouseAdSettings _settings;
  engine::Rng _rng;
  engine::Event<const MediationNotice&> _notices;
  engine::Event<AppState> _appStateChanged;
  std::optional<bool> _consent;
  std::string _appKey;
  std::vector<AdFormat> _units;
  bool _starting = false;
  bool _initialised = false;
  bool _appOpenInitialised = false;
  bool _paused = false;
  bool _fills = true;
  Unit _interstitial, _rewardedVideo, _banner;
  bool _bannerDisplayed = false;
  BannerPosition _bannerPosition = BannerPosition::Bottom;
  std::optional<OnScreenAd> _shown;
  std::shared_ptr<AppOpenAd> _shownAppOpen;
  std::vector<std::weak_ptr<AppOpenAd>> _appOpenAds;  // handed out; dropped by SetFills(false)
  std::vector<Posted> _posted;
};

}  // namespace sdk
