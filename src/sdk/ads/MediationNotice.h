#pragma once
// MediationNotice: what the ad network tells the mediation about its ad units, one notice per
// event, on the main thread.
#include <optional>
#include <string>
#include <string_view>

#include "sdk/analytics/ImpressionData.h"

namespace sdk {

enum class AdFormat { Interstitial, RewardedVideo, Banner, AppOpen };
// "interstitial", "rewarded_video", "banner", "app_open".
std::string_view ToString(AdFormat format);

struct AdError {
  // The network's error codes.
  static constexpr int NO_FILL = 1;          // no ad for this request
  static constexpr int NOT_INITIALISED = 2;  // the network was not started with this ad unit
  static constexpr int NOT_LOADED = 3;       // show without a loaded ad
  static constexpr int AD_ON_SCREEN = 4;     // another ad is on screen
  static constexpr int EXPIRED = 5;          // the ad was dropped or has been shown already

  int code = 0;
  std::string description;
};

enum class MediationEvent {
  InitializationCompleted,
  BannerLoaded,
  BannerLoadFailed,
  InterstitialReady,
  InterstitialLoadFailed,
  InterstitialOpened,
  InterstitialShowSucceeded,
  InterstitialShowFailed,
  InterstitialClosed,
  RewardedVideoAvailabilityChanged,
  RewardedVideoOpened,
  RewardedVideoStarted,
  RewardedVideoEnded,
  RewardedVideoRewarded,
  RewardedVideoShowFailed,
  RewardedVideoLoadFailed,
  RewardedVideoClosed,
  ImpressionDataReady,
};
// The event's name, e.g. "InterstitialLoadFailed".
std::string_view ToString(MediationEvent event);

struct MediationNotice {
  MediationEvent event;
  std::string placement;                     // shows and rewards
  std::optional<AdError> error;              // failures
  bool available = false;                    // RewardedVideoAvailabilityChanged
  std::optional<ImpressionData> impression;  // ImpressionDataReady
};

}  // namespace sdk
