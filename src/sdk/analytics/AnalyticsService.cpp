/*
 * Turns each game moment into one named event and hands it to the shared logs. The level methods
 * make a single call on the user log, while the two ad methods that carry a placement go through
 * LogAdShow, which builds the parameters twice because the event store and the user log take
 * different parameter types.
 */
#include "sdk/analytics/AnalyticsService.h"

#include <array>
#include <string>

#include "sdk/analytics/AnalyticParamKey.h"
#include "sdk/analytics/AnalyticsEvent.h"
#include "sdk/analytics/AnalyticsEventStore.h"
#include "sdk/analytics/UserLogServer.h"

namespace sdk {
namespace {

void LogAdShow(std::string_view event, int levelIndex, std::string_view placement) {
  const std::array<AnalyticsParameter, 2> attribution{
      {{std::string(AnalyticParamKey::LEVEL), std::to_string(levelIndex)},
       {std::string(AnalyticParamKey::PLACEMENT), std::string(placement)}}};
  // Recorded before the user log is called, so an exception here leaves the user log without the
  // event.
  AnalyticsEventStore::Get().Record(EventSink::Attribution, event, attribution);
  // The widening to std::int64_t picks the integer constructor of LogParameter; a plain int would
  // convert equally well to the integer and the double overload, and the call would not compile.
  const std::array<LogParameter, 2> parameters{LogParameter(AnalyticParamKey::LEVEL, std::int64_t{levelIndex}),
                                               LogParameter(AnalyticParamKey::PLACEMENT, placement)};
  UserLogServer::LogServer().LogEvent(event, parameters);
}

}  // namespace

void AnalyticsService::LogEventLevelStart(int levelIndex) {
  UserLogServer::LogServer().LogEvent(AnalyticsEvent::LEVEL_START, AnalyticParamKey::LEVEL, levelIndex);
}

void AnalyticsService::LogEventLevelWin(int levelIndex) {
  UserLogServer::LogServer().LogEvent(AnalyticsEvent::LEVEL_WIN, AnalyticParamKey::LEVEL, levelIndex);
}

void AnalyticsService::LogEventLevelLose(int levelIndex) {
  UserLogServer::LogServer().LogEvent(AnalyticsEvent::LEVEL_LOSE, AnalyticParamKey::LEVEL, levelIndex);
}

void AnalyticsService::LogEventRewardedVideoShow(int levelIndex, std::string_view placement) {
  LogAdShow(AnalyticsEvent::REWARDED_VIDEO_SHOW, levelIndex, placement);
}

void AnalyticsService::LogEventInterstitialShow(int levelIndex, std::string_view placement) {
  LogAdShow(AnalyticsEvent::INTERSTITIAL_SHOW, levelIndex, placement);
}

void AnalyticsService::LogEventAppOpenAdsShow() {
  AnalyticsEventStore::Get().Record(EventSink::Attribution, AnalyticsEvent::APPOPENADS_SHOW);
  // The typed empty span selects the overload that takes a parameter list, so the event goes out
  // with its name alone.
  UserLogServer::LogServer().LogEvent(AnalyticsEvent::APPOPENADS_SHOW, std::span<const LogParameter>());
}

}  // namespace sdk
