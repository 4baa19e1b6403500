/*
 * Keeps one app-open ad in hand: a load stores it, a show puts it on screen, and closing it or
 * failing to present it starts the next load. The tier index carries over from one request to the
 * next and returns to 1 after a success or a full round of failures.
 */
#include "sdk/ads/AppOpenAdManager.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "sdk/ads/AdsConfig.h"
#include "sdk/ads/HouseAdNetwork.h"
#include "sdk/analytics/AnalyticsService.h"

namespace sdk {
namespace {}  // namespace

std::string AppOpenAdManager::UnitId() const {
  if (isEnableTest) return std::string(HouseAdNetwork::APP_OPEN_TEST_UNIT);
  if (tierIndex == 2) return std::string(AdsConfig::ID_TIER_2);
  if (tierIndex == 3) return std::string(AdsConfig::ID_TIER_3);
  return std::string(AdsConfig::ID_TIER_1);
}

void AppOpenAdManager::LoadAd() {
  const std::string id = UnitId();
  engine::Log::Info("Start request Open App Ads: Tier" + std::to_string(tierIndex) + "- ID:" + id);
  HouseAdNetwork::Get().LoadAppOpenAd(id, [this, id](std::shared_ptr<AppOpenAd> loaded, const AdError& error) {
    if (loaded) {
      ad = std::move(loaded);
      tierIndex = 1;
      return;
    }
    engine::Log::Info("Failed to load AOA tier " + std::to_string(tierIndex) + " - id: " + id +
                      ". Reason: " + error.description);
    if (++tierIndex > 3) {
      tierIndex = 1;
      return;
    }
    // Only queues another request, whose callback runs on a later frame, so retries do not nest.
    // After tiers 1 and 2 have failed tierIndex is 3 here; a third failure makes it 4 and ends the
    // round.
    LoadAd();
  });
}

void AppOpenAdManager::ShowAdIfAvailable() {
  if (!ad || isShowingAd) return;
  ad->Presented += [this] {
    engine::Log::Info("Displayed app open ad");
    isShowingAd = true;
  };
  ad->Dismissed += [this] {
    engine::Log::Info("Closed app open ad");
    // The ad can be dropped inside its own handler because the network holds a reference until the
    // notice has gone out.
    ad = nullptr;
    isShowingAd = false;
    LoadAd();
  };
  ad->FailedToPresent += [this](const AdError& error) {
    engine::Log::Info("Failed to present the ad (reason: " + error.description + ")");
    ad = nullptr;
    LoadAd();
  };
  ad->ImpressionRecorded += [] { engine::Log::Info("Recorded ad impression"); };
  ad->Paid += [](const AdValue& value) {
    engine::Log::Info("Received paid event. (currency: " + value.currencyCode +
                      ", value: " + engine::ShortestText(value.value));
  };
  isFirstShow = true;
  ad->Show();
  AnalyticsService::LogEventAppOpenAdsShow();
}

}  // namespace sdk
