#pragma once
// IronSourceManager: the mediation, IMediationManager over the house ad network. It sits on the
// first child of the ad manager's object. Init() hands the stored consent to the network and
// starts it with the rewarded-video, interstitial and banner units; once the network is up it
// loads a bottom banner, an interstitial and a rewarded video. Failed or used ads are reloaded at
// once; a banner that fails to load is tried again 3 s later, and shown as soon as it loads.
// A rewarded video's reward goes to the ad manager's reward listener with REWARD_SUCCESS; every
// impression that names its ad network is reported as revenue. Every notice is logged.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "sdk/ads/AdsConfig.h"
#include "sdk/ads/IMediationManager.h"
#include "sdk/ads/MediationNotice.h"

namespace sdk {

class IronSourceManager : public engine::Behaviour, public IMediationManager {
  ENGINE_COMPONENT(sdk::IronSourceManager)

 public:
  std::string appKey{AdsConfig::ironSourceAppKey};

  void Init() override;
  bool IsLoadInterstitialAd() override;
  void LoadInterstitialAd() override;
  void ShowInterstitialAd(std::string_view placement) override;
  bool IsLoadRewardedAd() override;
  void LoadRewardedAd() override;
  void ShowRewardedAd(std::string_view placement) override;
  void HideBanner() override;
  bool ShowBanner() override;

  // The app going to the background (true) and back.
  void OnApplicationPause(bool paused);

 protected:
  // The network's notices are heard while enabled.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnNotice(const MediationNotice& notice);
  void LoadBanner();
  void RetryBanner();
  engine::Routine LoadBannerLater();

  bool bannerAdsAvailable = false;
  engine::EventToken _notices = 0;
  engine::RoutineHandle _bannerRetry;
};

}  // namespace sdk
