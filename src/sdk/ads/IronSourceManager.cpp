/*
 * Turns the notices of the ad network into the next step: loading, reloading, displaying the
 * banner, paying a reward or reporting revenue. Requests go straight to the network and their
 * outcomes come back through OnNotice, which is subscribed from OnEnable to OnDisable. The
 * component must therefore be enabled when initialization completes, since that notice starts the
 * first loads. Only the banner has state here: a flag that a load has succeeded, and the handle of
 * a waiting retry.
 */
#include "sdk/ads/IronSourceManager.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/HouseAdNetwork.h"
#include "sdk/analytics/AnalyticsRevenueAds.h"

namespace sdk {
namespace {

// The notice's name with the error, or the value, that it carries.
std::string Describe(const MediationNotice& notice) {
  std::string text = "IronSource: " + std::string(ToString(notice.event));
  if (notice.error) text += " (error " + std::to_string(notice.error->code) + ": " + notice.error->description + ")";
  if (notice.event == MediationEvent::RewardedVideoAvailabilityChanged)
    text += notice.available ? " (available)" : " (not available)";
  if (notice.event == MediationEvent::RewardedVideoRewarded) text += " (placement " + notice.placement + ")";
  if (notice.impression) text += " " + notice.impression->allData;
  return text;
}

}  // namespace

void IronSourceManager::OnEnable() {
  // The callback captures this, so the token is kept for OnDisable to end the subscription.
  _notices = HouseAdNetwork::Get().Notices().Subscribe([this](const MediationNotice& notice) { OnNotice(notice); });
}

void IronSourceManager::OnDisable() {
  // The lookup may give null, and then there is nothing to unsubscribe from.
  if (auto* network = engine::Runtime::Current().FindSubsystem<HouseAdNetwork>())
    network->Notices().Unsubscribe(_notices);
  _notices = 0;
}

void IronSourceManager::Init() {
  HouseAdNetwork& network = HouseAdNetwork::Get();
  // With no stored choice the default counts as agreed; any stored value other than CONSENT_AGREED
  // is passed as false. Consent goes first so that the network has it when it starts.
  network.SetConsent(engine::Prefs::GetInt(AdsConfig::CONSENT_KEY, AdsConfig::CONSENT_AGREED) ==
                     AdsConfig::CONSENT_AGREED);
  network.Init(appKey, {AdFormat::RewardedVideo, AdFormat::Interstitial, AdFormat::Banner});
}

void IronSourceManager::OnNotice(const MediationNotice& notice) {
  engine::Log::Info(Describe(notice));
  switch (notice.event) {
    case MediationEvent::InitializationCompleted:
      HouseAdNetwork::Get().ValidateIntegration();
      LoadBanner();
      LoadInterstitialAd();
      LoadRewardedAd();
      break;
    case MediationEvent::BannerLoaded:
      // Must be set before ShowBanner, which would otherwise start a retry instead of displaying
      // the banner.
      bannerAdsAvailable = true;
      // A retry still waiting would load a second banner after this one has arrived.
      StopRoutine(_bannerRetry);
      ShowBanner();
      break;
    case MediationEvent::BannerLoadFailed:
      RetryBanner();
      break;
    case MediationEvent::InterstitialReady:
      engine::Log::Info("LOAD INTER DONE!");
      break;
    case MediationEvent::InterstitialLoadFailed:
    case MediationEvent::InterstitialShowFailed:
    case MediationEvent::InterstitialClosed:
      // Unlike the banner's retry, this request adds no wait of its own.
      LoadInterstitialAd();
      break;
    case MediationEvent::RewardedVideoAvailabilityChanged:
      engine::Log::Info(notice.available ? "LOAD REWARD DONE!" : "reward Loading...");
      break;
    case MediationEvent::RewardedVideoRewarded:
      // Without an ad manager or a listener the reward is logged and goes no further.
      if (AdManager* adManager = AdManager::Instance(); adManager && adManager->onGetReward)
        adManager->onGetReward(AdManager::REWARD_SUCCESS);
      break;
    case MediationEvent::RewardedVideoShowFailed:
      // A show can fail while a video is still available, so a load is requested only when there
      // is none.
      if (!IsLoadRewardedAd()) LoadRewardedAd();
      break;
    case MediationEvent::RewardedVideoLoadFailed:
    case MediationEvent::RewardedVideoClosed:
      LoadRewardedAd();
      break;
    case MediationEvent::ImpressionDataReady:
      // The impression is dereferenced unchecked: a notice of this kind must carry one.
      if (!notice.impression->adNetwork.empty()) {
        AnalyticsRevenueAds::SendEventRealtime(*notice.impression);
        AnalyticsRevenueAds::SendEventAF(*notice.impression);
      }
      break;
    default:
      break;
  }
}

void IronSourceManager::LoadBanner() {
  HouseAdNetwork::Get().LoadBanner(BannerPosition::Bottom);
  engine::Log::Info("Start load Banner Ad...");
}

void IronSourceManager::RetryBanner() {
  if (bannerAdsAvailable) return;
  engine::Log::Info("Banner Ad Load Failed. Try again after 3s");
  // Both a failed load and ShowBanner come here, and the check keeps them to one waiting retry. A
  // failure at second 10 loads again at second 13; a ShowBanner at second 11 returns false and
  // leaves that timing alone.
  if (!_bannerRetry.IsRunning()) _bannerRetry = StartRoutine(LoadBannerLater());
}

engine::Routine IronSourceManager::LoadBannerLater() {
  co_await engine::WaitForSeconds(3);
  LoadBanner();
}

bool IronSourceManager::IsLoadInterstitialAd() { return HouseAdNetwork::Get().IsInterstitialReady(); }
void IronSourceManager::LoadInterstitialAd() { HouseAdNetwork::Get().LoadInterstitial(); }
void IronSourceManager::ShowInterstitialAd(std::string_view placement) {
  HouseAdNetwork::Get().ShowInterstitial(placement);
}

bool IronSourceManager::IsLoadRewardedAd() { return HouseAdNetwork::Get().IsRewardedVideoAvailable(); }

void IronSourceManager::LoadRewardedAd() {
  engine::Log::Info("reward Loading...");
  HouseAdNetwork::Get().LoadRewardedVideo();
}

void IronSourceManager::ShowRewardedAd(std::string_view placement) {
  HouseAdNetwork::Get().ShowRewardedVideo(placement);
}

void IronSourceManager::HideBanner() { HouseAdNetwork::Get().HideBanner(); }

// True means a banner had loaded and the network was told to display it. False means none has
// loaded yet, and a retry is now waiting. HideBanner leaves the flag set, so showing after hiding
// needs no new load.
bool IronSourceManager::ShowBanner() {
  if (bannerAdsAvailable) {
    HouseAdNetwork::Get().DisplayBanner();
    return true;
  }
  RetryBanner();
  return false;
}

void IronSourceManager::OnApplicationPause(bool paused) { HouseAdNetwork::Get().SetApplicationPaused(paused); }

}  // namespace sdk
