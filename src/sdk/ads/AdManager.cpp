/*
 * Passes the game's ad requests on to a mediation component and keeps the callbacks and the banner
 * state that go with them. Init() has to run first: it finds the mediation that shows, loads and
 * banner calls reach through Mediation(), which throws until then. Interstitial and rewarded
 * requests test for a loaded ad, then show and report it, or else start a load and return false.
 */
#include "sdk/ads/AdManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "sdk/ads/AdsConfig.h"
#include "sdk/analytics/AnalyticsService.h"
#include "services/firebase/FirebaseService.h"

namespace sdk {
namespace {

engine::Ref<AdManager>& Registered() {
  static engine::Ref<AdManager> registered;
  return registered;
}

}  // namespace

AdManager* AdManager::Instance() { return Registered().get(); }

void AdManager::Awake() {
  engine::Ref<AdManager>& registered = Registered();
  if (!registered) {
    registered = this;
    engine::DontDestroyOnLoad(gameObject());
  } else if (registered.get() != this) {
    engine::Destroy(gameObject());
  }
}

void AdManager::Init() {
  engine::Transform& self = transform();
  auto* found = self.childCount() > 0 ? self.GetChild(0).gameObject().GetComponent<IMediationManager>() : nullptr;
  if (!found)
    throw std::logic_error("AdManager on '" + gameObject().name() + "' needs an IMediationManager on its first child");
  // Set before found->Init(), so code run by that call can already reach the mediation. The
  // reference is held as a Component, and mediation() casts it back to the interface.
  _mediation = dynamic_cast<engine::Component*>(found);
  found->Init();
  engine::Log::Info("INIT MEDIATION!");
}

IMediationManager* AdManager::mediation() const { return dynamic_cast<IMediationManager*>(_mediation.get()); }

IMediationManager& AdManager::Mediation() const {
  if (IMediationManager* found = mediation()) return *found;
  throw std::logic_error("AdManager: Init() must run before ads are shown");
}

bool AdManager::ShowInterstitialAd(int levelIndex, std::string_view placement) {
  if (!Mediation().IsLoadInterstitialAd()) {
    Mediation().LoadInterstitialAd();
    return false;
  }
  ShowAd(placement, AdsType::INTERSTITIAL);
  AnalyticsService::LogEventInterstitialShow(levelIndex, placement);
  return true;
}

bool AdManager::ShowRewardedAd(std::function<void(int)> OnRewarded, int levelIndex, std::string_view placement) {
  if (!Mediation().IsLoadRewardedAd()) {
    Mediation().LoadRewardedAd();
    return false;
  }
  // The listeners go in before the show, so a callback raised during it finds the new ones. When
  // no ad was loaded, the earlier listeners stay registered.
  RegisterInterstitialListener(nullptr, nullptr, nullptr, std::move(OnRewarded));
  ShowAd(placement, AdsType::VIDEO_REWARD);
  AnalyticsService::LogEventRewardedVideoShow(levelIndex, placement);
  return true;
}

// Does not ask whether an ad is loaded; ShowInterstitialAd and ShowRewardedAd do that before they
// call it.
bool AdManager::ShowAd(std::string_view placement, AdsType type) {
  switch (type) {
    case AdsType::NO_AD:
      return true;
    case AdsType::BANNER:
      return false;
    case AdsType::INTERSTITIAL:
      Mediation().ShowInterstitialAd(placement);
      return true;
    case AdsType::VIDEO_REWARD:
      Mediation().ShowRewardedAd(placement);
      return true;
  }
  return false;
}

// Replaces all four listeners even for NO_AD and BANNER, where nothing is shown. An empty function
// removes the earlier listener.
bool AdManager::ShowAd(std::string_view placement, AdsType type, std::function<void()> opened,
                       std::function<void()> closed, std::function<void()> clicked, std::function<void(int)> rewarded) {
  RegisterInterstitialListener(std::move(opened), std::move(closed), std::move(clicked), std::move(rewarded));
  return ShowAd(placement, type);
}

void AdManager::RegisterInterstitialListener(std::function<void()> opened, std::function<void()> closed,
                                             std::function<void()> clicked, std::function<void(int)> rewarded) {
  onOpening = std::move(opened);
  onClosed = std::move(closed);
  onAdClicked = std::move(clicked);
  onGetReward = std::move(rewarded);
}

bool AdManager::ShowBanner(std::string_view) {
  // Fetched outside the try, so a missing Init() still throws to the caller, while an exception
  // from the mediation's own ShowBanner() turns into false.
  IMediationManager& mediation = Mediation();
  try {
    _isBannerShowed = mediation.ShowBanner();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("AdManager::ShowBanner: ") + e.what());
    _isBannerShowed = false;
  }
  return _isBannerShowed;
}

bool AdManager::HideBanner(std::string_view) {
  Mediation().HideBanner();
  _isBannerShowed = false;
  return true;
}

// Overwrites a value stored earlier through SetMustShowInterBackup(); OnRemoteConfigFetched()
// calls it.
void AdManager::SetShowInterBackupFromFirebase() {
  _mustShowInterBackup =
      services::FirebaseService::Instance().GetRemoteConfigByKey(AdsConfig::InterBackupRemoteConfigKey).BooleanValue();
}

}  // namespace sdk
