#pragma once
// AnalyticsService: turns game moments into analytics events. Level events go to the user-event
// log only (delivered once the platform services are connected). Ad events go first to the
// attribution SDK with string values ("level" in decimal, "placement"), at once, then to the
// user-event log with "level" as a 64-bit integer and "placement" as a string. levelIndex is the
// game manager's currentRoomIndex.
#include <string_view>

namespace sdk {

class AnalyticsService {
 public:
  AnalyticsService() = delete;

  static void LogEventLevelStart(int levelIndex);
  static void LogEventLevelWin(int levelIndex);
  static void LogEventLevelLose(int levelIndex);
  static void LogEventRewardedVideoShow(int levelIndex, std::string_view placement);
  static void LogEventInterstitialShow(int levelIndex, std::string_view placement);
  static void LogEventAppOpenAdsShow();
};

}  // namespace sdk
