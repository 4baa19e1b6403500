#pragma once
// AppOpenAdManager: the app-open ads, driven by the loading screen. One per run, created on first
// use of Instance(). LoadAd() requests an ad for the unit of the current tier (ID_TIER_1 to 3, or
// the network's test unit when isEnableTest); a failed load tries the next tier, and after the
// third starts over at tier 1 and stops. ShowAdIfAvailable() shows the loaded ad unless one is
// showing, marks that an app-open ad has been shown (IsShowed) and reports it to analytics; when
// the ad is closed or fails to present, the next one is loaded. Every step writes a log line.
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "sdk/ads/AppOpenAd.h"

namespace sdk {

class AppOpenAdManager {
 public:
  explicit AppOpenAdManager(engine::Runtime&) {}
  static AppOpenAdManager& Instance() { return engine::Runtime::Current().Subsystem<AppOpenAdManager>(); }

  // Load from the network's test unit instead of the tiers.
  bool isEnableTest = false;

  void LoadAd();
  void ShowAdIfAvailable();
  // An ad is loaded.
  bool IsAdAvailable() const { return ad != nullptr; }
  // An app-open ad has been shown in this run.
  bool IsShowed() const { return isFirstShow; }

 private:
  std::string UnitId() const;

  std::shared_ptr<AppOpenAd> ad;
  int tierIndex = 1;
  bool isShowingAd = false;
  bool isFirstShow = false;
};

}  // namespace sdk
