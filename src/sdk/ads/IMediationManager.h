#pragma once
// IMediationManager: the game's interface over the ad-mediation SDK. The ad manager finds its
// implementation on the first child of its own object (IronSourceManager).
#include <string_view>

namespace sdk {

class IMediationManager {
 public:
  virtual ~IMediationManager() = default;

  virtual void Init() = 0;
  virtual bool IsLoadInterstitialAd() = 0;
  virtual void LoadInterstitialAd() = 0;
  virtual void ShowInterstitialAd(std::string_view placement) = 0;
  virtual bool IsLoadRewardedAd() = 0;
  virtual void LoadRewardedAd() = 0;
  virtual void ShowRewardedAd(std::string_view placement) = 0;
  virtual void HideBanner() = 0;
  virtual bool ShowBanner() = 0;
};

}  // namespace sdk
