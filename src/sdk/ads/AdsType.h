#pragma once
// The kinds of ad the ad manager shows.
namespace sdk {

enum class AdsType { NO_AD = 0, INTERSTITIAL = 1, VIDEO_REWARD = 2, BANNER = 3 };

}  // namespace sdk
