/*
 * Simulates an ad network on the game clock. Requests are queued with Post() and completed by
 * Advance(), which the runtime calls in the Update phase; their outcomes go out as notices, or
 * through callbacks and the ad's own events for app-open ads. Full-screen formats share the single
 * _shown slot: a show fills it through PutOnScreen() and EndShownAd() empties it. Flags are
 * changed before the matching notice is raised, since handlers may call straight back into the
 * network to load or show again.
 */
#include "sdk/ads/HouseAdNetwork.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace sdk {
namespace {

// A fixed seed makes fill draws and revenues repeat from run to run, as long as the requests come
// in the same order.
constexpr std::uint32_t kSeed = 0x5eed'ad5;
// Frame times add up in floating point; a due time this close counts as reached.
constexpr double kTimeTolerance = 1e-6;

struct RevenueRange {
  float low, high;  // US dollars per impression
};

RevenueRange RevenueOf(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return {0.002f, 0.012f};
    case AdFormat::RewardedVideo:
      return {0.008f, 0.030f};
    case AdFormat::Banner:
      return {0.0002f, 0.0010f};
    case AdFormat::AppOpen:
      return {0.003f, 0.015f};
  }
  return {0, 0};
}

// The eCPM as the attribution report passes it on: an opaque token to the game.
std::string EcpmToken(double revenue) {
  // The eCPM is revenue per thousand impressions, written as text and then as two hex digits per
  // character. A revenue of 0.005 becomes "5.0000" and then "352e30303030".
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", revenue * 1000);
  std::string token;
  for (const char* c = text; *c; ++c) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(*c));
    token += hex;
  }
  return token;
}

}  // namespace

// These names also end up in the impression data as the ad unit and, after "house_", as the
// instance name, so renaming one changes what is reported.
std::string_view ToString(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::RewardedVideo:
      return "rewarded_video";
    case AdFormat::Banner:
      return "banner";
    case AdFormat::AppOpen:
      return "app_open";
  }
  return "unknown";
}

std::string_view ToString(MediationEvent event) {
  switch (event) {
    case MediationEvent::InitializationCompleted:
      return "InitializationCompleted";
    case MediationEvent::BannerLoaded:
      return "BannerLoaded";
    case MediationEvent::BannerLoadFailed:
      return "BannerLoadFailed";
    case MediationEvent::InterstitialReady:
      return "InterstitialReady";
    case MediationEvent::InterstitialLoadFailed:
      return "InterstitialLoadFailed";
    case MediationEvent::InterstitialOpened:
      return "InterstitialOpened";
    case MediationEvent::InterstitialShowSucceeded:
      return "InterstitialShowSucceeded";
    case MediationEvent::InterstitialShowFailed:
      return "InterstitialShowFailed";
    case MediationEvent::InterstitialClosed:
      return "InterstitialClosed";
    case MediationEvent::RewardedVideoAvailabilityChanged:
      return "RewardedVideoAvailabilityChanged";
    case MediationEvent::RewardedVideoOpened:
      return "RewardedVideoOpened";
    case MediationEvent::RewardedVideoStarted:
      return "RewardedVideoStarted";
    case MediationEvent::RewardedVideoEnded:
      return "RewardedVideoEnded";
    case MediationEvent::RewardedVideoRewarded:
      return "RewardedVideoRewarded";
    case MediationEvent::RewardedVideoShowFailed:
      return "RewardedVideoShowFailed";
    case MediationEvent::RewardedVideoLoadFailed:
      return "RewardedVideoLoadFailed";
    case MediationEvent::RewardedVideoClosed:
      return "RewardedVideoClosed";
    case MediationEvent::ImpressionDataReady:
      return "ImpressionDataReady";
  }
  return "unknown";
}

std::string_view ToString(AppState state) { return state == AppState::Foreground ? "Foreground" : "Background"; }

// shared_from_this() needs the ad to be owned by a shared_ptr, as LoadAppOpenAd() creates it. The
// reference passed on keeps the ad alive while its handlers run.
void AppOpenAd::Show() { HouseAdNetwork::Get().ShowAppOpen(shared_from_this()); }

HouseAdNetwork::HouseAdNetwork(engine::Runtime& runtime) : _runtime(runtime), _rng(kSeed) {
  runtime.AddHook(engine::FramePhase::Update, [this] { Advance(); });
}

void HouseAdNetwork::Init(std::string appKey, std::vector<AdFormat> units) {
  // _starting blocks a second start at once, while _initialised turns true only when the posted
  // call runs. A second Init() therefore changes neither the key nor the units.
  if (_starting) return;
  _starting = true;
  _appKey = std::move(appKey);
  _units = std::move(units);
  Post(0, [this] {
    _initialised = true;
    Raise({.event = MediationEvent::InitializationCompleted});
  });
}

// The consent has three states: an empty _consent means SetConsent() was never called, which is
// reported apart from a refusal.
void HouseAdNetwork::ValidateIntegration() const {
  std::string units;
  for (AdFormat format : _units) units += (units.empty() ? "" : ", ") + std::string(ToString(format));
  engine::Log::Info("House ad network: app key \"" + _appKey + "\", ad units: " + (units.empty() ? "none" : units) +
                    ", consent: " +
                    (!_consent   ? "not handed over"
                     : *_consent ? "given"
                                 : "refused"));
  if (!_starting) engine::Log::Warning("House ad network: validated before Init");
  if (_starting && _appKey.empty()) engine::Log::Warning("House ad network: started without an app key");
  if (!_consent) engine::Log::Warning("House ad network: no consent was handed over");
}

void HouseAdNetwork::SetApplicationPaused(bool paused) {
  if (_paused == paused) return;
  _paused = paused;
  _appStateChanged.Invoke(paused ? AppState::Background : AppState::Foreground);
}

void HouseAdNetwork::LoadInterstitial() {
  Load(
      _interstitial, AdFormat::Interstitial, _settings.interstitial,
      [this] { Raise({.event = MediationEvent::InterstitialReady}); }, MediationEvent::InterstitialLoadFailed);
}

void HouseAdNetwork::LoadRewardedVideo() {
  Load(
      _rewardedVideo, AdFormat::RewardedVideo, _settings.rewardedVideo,
      [this] { Raise({.event = MediationEvent::RewardedVideoAvailabilityChanged, .available = true}); },
      MediationEvent::RewardedVideoLoadFailed);
}

void HouseAdNetwork::LoadBanner(BannerPosition position) {
  // The position is stored even when Load() then ignores the request. A loaded banner stays
  // loaded, so later calls only move it.
  _bannerPosition = position;
  Load(
      _banner, AdFormat::Banner, _settings.banner, [this] { Raise({.event = MediationEvent::BannerLoaded}); },
      MediationEvent::BannerLoadFailed);
}

void HouseAdNetwork::Load(Unit& unit, AdFormat format, const HouseAdSettings::Unit& settings,
                          std::function<void()> onLoaded, MediationEvent failed) {
  // A request made while one is running, or while an ad is waiting, is dropped without a notice.
  if (unit.loading || unit.loaded) return;
  unit.loading = true;
  // unit and settings are captured by reference and must be members of this network. The delay is
  // read now but the fill rate on completion, so settings loaded in between affect the draw.
  Post(settings.loadDelay, [this, &unit, format, &settings, onLoaded = std::move(onLoaded), failed] {
    // Cleared before the outcome is raised, so that a failure handler can request again. Likewise
    // loaded is set before onLoaded(), so that a handler can show the ad at once.
    unit.loading = false;
    if (auto error = LoadError(format, settings.fillRate)) return Raise({.event = failed, .error = error});
    unit.loaded = true;
    onLoaded();
  });
}

bool HouseAdNetwork::Draws(double fillRate) {
  if (!_fills || fillRate <= 0) return false;
  // Rates of 0 or less and of 1 or more are settled without using up a random number. At 0.5 a
  // draw of 0.49 fills and one of 0.5 does not.
  return fillRate >= 1 || _rng.Value() < fillRate;
}

// Evaluated when the load completes, not when it is requested, so a load requested just after
// Init() can still succeed. The set-up is checked first, and a failure there uses no random draw.
std::optional<AdError> HouseAdNetwork::LoadError(AdFormat format, double fillRate) {
  if (!_initialised || std::find(_units.begin(), _units.end(), format) == _units.end())
    return AdError{AdError::NOT_INITIALISED, "the network was not started with this ad unit"};
  if (!Draws(fillRate)) return AdError{AdError::NO_FILL, "no ad for this request"};
  return std::nullopt;
}

std::optional<AdError> HouseAdNetwork::ShowError(const Unit& unit) const {
  if (_shown) return AdError{AdError::AD_ON_SCREEN, "another ad is on screen"};
  if (!unit.loaded) return AdError{AdError::NOT_LOADED, "no ad is loaded"};
  return std::nullopt;
}

void HouseAdNetwork::ShowInterstitial(std::string_view placement) {
  const std::string where(placement);
  if (auto error = ShowError(_interstitial))
    return Raise({.event = MediationEvent::InterstitialShowFailed, .placement = where, .error = error});
  // A refused show leaves the ad loaded; an accepted one uses it up here, before the notices, so
  // their handlers can already load the next.
  _interstitial.loaded = false;
  const double closableAfter = _settings.interstitial.showLength;
  PutOnScreen(AdFormat::Interstitial, where, ToString(AdFormat::Interstitial), closableAfter, closableAfter);
  Raise({.event = MediationEvent::InterstitialOpened, .placement = where});
  Raise({.event = MediationEvent::InterstitialShowSucceeded, .placement = where});
  Raise({.event = MediationEvent::ImpressionDataReady, .impression = Impression(AdFormat::Interstitial, where)});
}

void HouseAdNetwork::ShowRewardedVideo(std::string_view placement) {
  const std::string where(placement);
  if (auto error = ShowError(_rewardedVideo))
    return Raise({.event = MediationEvent::RewardedVideoShowFailed, .placement = where, .error = error});
  _rewardedVideo.loaded = false;
  // Closable after 0 seconds, but watched only after showLength. Shown at 10 s with a length of 5
  // s, it can be closed from 10 s and counts as watched from 15 s.
  PutOnScreen(AdFormat::RewardedVideo, where, ToString(AdFormat::RewardedVideo), 0, _settings.rewardedVideo.showLength);
  Raise({.event = MediationEvent::RewardedVideoOpened, .placement = where});
  Raise({.event = MediationEvent::RewardedVideoStarted, .placement = where});
  Raise({.event = MediationEvent::RewardedVideoAvailabilityChanged, .available = false});
  Raise({.event = MediationEvent::ImpressionDataReady, .impression = Impression(AdFormat::RewardedVideo, where)});
}

// A banner does not occupy _shown, so it never blocks a full-screen ad. Displaying it twice
// reports one impression; hiding it in between makes that two.
void HouseAdNetwork::DisplayBanner() {
  if (!_banner.loaded || _bannerDisplayed) return;
  _bannerDisplayed = true;
  Raise({.event = MediationEvent::ImpressionDataReady,
         .impression = Impression(AdFormat::Banner, ToString(AdFormat::Banner))});
}

void HouseAdNetwork::InitAppOpen(std::function<void()> onInitialised) {
  Post(0, [this, onInitialised = std::move(onInitialised)] {
    _appOpenInitialised = true;
    if (onInitialised) onInitialised();
  });
}

void HouseAdNetwork::LoadAppOpenAd(std::string adUnit, AppOpenLoadCallback onLoaded) {
  Post(_settings.appOpen.loadDelay, [this, adUnit = std::move(adUnit), onLoaded = std::move(onLoaded)] {
    if (!_appOpenInitialised) return onLoaded(nullptr, {AdError::NOT_INITIALISED, "the app-open ads were not started"});
    // The test unit's rate of 1.0 skips the random draw, but it still gets no ad while _fills is
    // false.
    if (!Draws(adUnit == APP_OPEN_TEST_UNIT ? 1.0 : _settings.appOpen.fillRate))
      return onLoaded(nullptr, {AdError::NO_FILL, "no ad for this request"});
    auto ad = std::make_shared<AppOpenAd>(adUnit);
    // The list holds weak references, so it does not keep ads alive; entries whose ad is gone are
    // cleared out at each successful load.
    std::erase_if(_appOpenAds, [](const auto& handedOut) { return handedOut.expired(); });
    _appOpenAds.push_back(ad);
    onLoaded(std::move(ad), {});
  });
}

void HouseAdNetwork::ShowAppOpen(std::shared_ptr<AppOpenAd> ad) {
  if (ad->_spent) return ad->FailedToPresent.Invoke({AdError::EXPIRED, "the ad was dropped or has been shown"});
  // Refused before _spent is set, so an ad turned away because of another one can be shown later.
  if (_shown) return ad->FailedToPresent.Invoke({AdError::AD_ON_SCREEN, "another ad is on screen"});
  ad->_spent = true;
  const double closableAfter = _settings.appOpen.showLength;
  PutOnScreen(AdFormat::AppOpen, "", ad->adUnit(), closableAfter, closableAfter);
  // Shares ownership while the ad is on screen, so Dismissed can be raised even if the game has
  // let go of it.
  _shownAppOpen = ad;
  ad->Presented.Invoke();
  ad->ImpressionRecorded.Invoke();
  ad->Paid.Invoke({"USD", Revenue(AdFormat::AppOpen)});
}

// Overwrites _shown without looking, so callers first make sure that the screen is free. The two
// durations are turned into absolute game times.
void HouseAdNetwork::PutOnScreen(AdFormat format, std::string_view placement, std::string_view adUnit,
                                 double closableAfter, double length) {
  const double now = Now();
  _shown = OnScreenAd{format, std::string(placement), std::string(adUnit), now, now + closableAfter, now + length};
}

bool HouseAdNetwork::CanCloseShownAd() const { return _shown && Now() + kTimeTolerance >= _shown->closableAt; }

bool HouseAdNetwork::CloseShownAd() {
  if (!CanCloseShownAd()) return false;
  EndShownAd(_shown->watchedToEnd);
  return true;
}

// Ignores closableAt, unlike CloseShownAd(). A rewarded video is marked as watched first, because
// EndShownAd() pays only for a watched one.
bool HouseAdNetwork::FinishShownAd(bool watchedToEnd) {
  if (!_shown) return false;
  if (watchedToEnd && _shown->format == AdFormat::RewardedVideo && !_shown->watchedToEnd) MarkWatchedToEnd();
  // Checked again because a handler of RewardedVideoEnded may already have closed the ad.
  if (_shown) EndShownAd(watchedToEnd);
  return true;
}

void HouseAdNetwork::MarkWatchedToEnd() {
  // Set before the notice, so a handler that closes the video from it still gets the reward.
  // _shown must hold an ad here.
  _shown->watchedToEnd = true;
  Raise({.event = MediationEvent::RewardedVideoEnded, .placement = _shown->placement});
}

void HouseAdNetwork::EndShownAd(bool pay) {
  // The screen is free before the notices go out, so that their handlers can show the next ad.
  const OnScreenAd ad = *std::exchange(_shown, std::nullopt);
  // This local reference keeps the app-open ad alive until its Dismissed handlers have returned.
  const std::shared_ptr<AppOpenAd> appOpen = std::exchange(_shownAppOpen, nullptr);
  switch (ad.format) {
    case AdFormat::Interstitial:
      Raise({.event = MediationEvent::InterstitialClosed, .placement = ad.placement});
      break;
    case AdFormat::RewardedVideo:
      // Both conditions count: FinishShownAd(false) pays nothing even for a video that has played
      // to its end.
      if (pay && ad.watchedToEnd) Raise({.event = MediationEvent::RewardedVideoRewarded, .placement = ad.placement});
      Raise({.event = MediationEvent::RewardedVideoClosed, .placement = ad.placement});
      break;
    case AdFormat::AppOpen:
      appOpen->Dismissed.Invoke();
      break;
    case AdFormat::Banner:
      break;
  }
}

void HouseAdNetwork::SetFills(bool fills) {
  _fills = fills;
  // Turning fills back on reloads nothing; the game has to request ads again. Turning them off
  // leaves pending loads queued, and they fail when they complete.
  if (fills) return;
  _interstitial.loaded = false;
  // The availability notice goes out only if a video was actually loaded, so repeated calls stay
  // silent.
  if (std::exchange(_rewardedVideo.loaded, false))
    Raise({.event = MediationEvent::RewardedVideoAvailabilityChanged, .available = false});
  for (const auto& handedOut : _appOpenAds)
    if (auto ad = handedOut.lock()) ad->_spent = true;
  _appOpenAds.clear();
}

void HouseAdNetwork::Post(double delaySeconds, std::function<void()> call) {
  _posted.push_back({Now() + delaySeconds, _runtime.frameCount(), std::move(call)});
}

void HouseAdNetwork::Advance() {
  // Due calls are moved out of _posted before the first one runs, because a call may post further
  // ones and so change the vector.
  std::vector<std::function<void()>> due;
  std::erase_if(_posted, [&](Posted& posted) {
    // A call never runs in the frame that posted it, even with no delay: posted in frame 7, it
    // runs in frame 8 at the earliest.
    if (posted.frame >= _runtime.frameCount() || Now() + kTimeTolerance < posted.dueTime) return false;
    due.push_back(std::move(posted.call));
    return true;
  });
  for (auto& call : due) call();
  // Tested after the calls, which may have opened or closed an ad. The watchedToEnd test keeps
  // RewardedVideoEnded to one notice per video.
  if (_shown && _shown->format == AdFormat::RewardedVideo && !_shown->watchedToEnd &&
      Now() + kTimeTolerance >= _shown->endsAt)
    MarkWatchedToEnd();
}

double HouseAdNetwork::Revenue(AdFormat format) {
  const RevenueRange range = RevenueOf(format);
  return _rng.Range(range.low, range.high);
}

ImpressionData HouseAdNetwork::Impression(AdFormat format, std::string_view placement) {
  // Drawn once and reused, so the revenue field, the token and the JSON text describe the same
  // amount. A second draw would give another figure and shift later fills.
  const double revenue = Revenue(format);
  ImpressionData data{.adUnit = std::string(ToString(format)),
                      .country = _settings.country,
                      .placement = std::string(placement),
                      .adNetwork = _settings.adNetwork,
                      .instanceName = "house_" + std::string(ToString(format)),
                      .revenue = revenue,
                      .encryptedCPM = EcpmToken(revenue)};
  data.allData = nlohmann::json{{"adUnit", data.adUnit},
                                {"country", data.country},
                                {"placement", data.placement},
                                {"adNetwork", data.adNetwork},
                                {"instanceName", data.instanceName},
                                {"revenue", revenue},
                                {"encryptedCPM", data.encryptedCPM}}
                     .dump();
  return data;
}

}  // namespace sdk
