#pragma once
// AdManager: the one entry point through which the game shows ads. Its own singleton: the first
// one created registers itself and persists across scene loads; a later one destroys its object.
// Init() takes the mediation (IMediationManager) from the first child of its object and starts
// it; every show needs it. Shows report to analytics with the level (the game manager's
// currentRoomIndex) and a placement (AnalyticParamKey).
// - ShowInterstitialAd / ShowRewardedAd return false, show and report nothing and ask for a load
//   when no ad is loaded. A rewarded show makes OnRewarded the reward listener: it is called with
//   REWARD_SUCCESS when the video has been watched to its end and closed, never when closed early.
// - MustShowInterBackup: the remote switch of backup interstitials, false until the remote
//   config has been fetched (read then, fetched or default).
#include <functional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/rx/CompositeDisposable.h"
#include "sdk/ads/AdsType.h"
#include "sdk/ads/IMediationManager.h"
#include "services/firebase/IRemoteConfigListener.h"

namespace sdk {

class AdManager : public engine::Behaviour, public services::IRemoteConfigListener {
  ENGINE_COMPONENT(sdk::AdManager)

 public:
  static constexpr int REWARD_SUCCESS = 1;

  // The registered ad manager, or nullptr.
  static AdManager* Instance();

  // The listeners registered for the next ad; a rewarded show clears the first three.
  std::function<void()> onOpening, onClosed, onAdClicked;
  // The reward listener of the last rewarded show.
  std::function<void(int)> onGetReward;
  engine::CompositeDisposable disposables;

  // Starts the mediation on the first child; throws when that child holds none.
  void Init();
  // The mediation once Init() has run, else nullptr.
  IMediationManager* mediation() const;

  bool ShowInterstitialAd(int levelIndex, std::string_view placement);
  bool ShowRewardedAd(std::function<void(int)> OnRewarded, int levelIndex, std::string_view placement);
  // NO_AD: true; BANNER: false, nothing shown; INTERSTITIAL, VIDEO_REWARD: shown, true.
  bool ShowAd(std::string_view placement, AdsType type);
  bool ShowAd(std::string_view placement, AdsType type, std::function<void()> opened, std::function<void()> closed,
              std::function<void()> clicked, std::function<void(int)> rewarded);
  void RegisterInterstitialListener(std::function<void()> opened, std::function<void()> closed,
                                    std::function<void()> clicked, std::function<void(int)> rewarded);

  // The mediation's answer; false, with the error logged, when it fails.
  bool ShowBanner(std::string_view bannerId);
  bool HideBanner(std::string_view bannerId);
  bool IsBannerShowed() const { return _isBannerShowed; }

  // Reads the remote switch of backup interstitials into MustShowInterBackup.
  void SetShowInterBackupFromFirebase();
  void UnSubscribe() { disposables.Clear(); }

  bool MustShowInterBackup() const { return _mustShowInterBackup; }
  void SetMustShowInterBackup(bool value) { _mustShowInterBackup = value; }

 protected:
  void Awake() override;

 private:
  void OnRemoteConfigFetched() override { SetShowInterBackupFromFirebase(); }
  IMediationManager& Mediation() const;

  engine::Ref<engine::Component> _mediation;
  bool _mustShowInterBackup = false;
  bool _isBannerShowed = false;
};

}  // namespace sdk
