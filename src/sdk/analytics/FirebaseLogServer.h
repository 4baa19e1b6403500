#pragma once
// FirebaseLogServer: sends user events to the analytics SDK (the event store's "analytics" sink)
// while the platform services are connected (FirebaseService::IsConnected); events sent before
// that are dropped without a message and never delivered later. Scenes are not logged.
#include "sdk/analytics/IUserLog.h"

namespace sdk {

class FirebaseLogServer : public IUserLog {
 public:
  // Asks the platform-service singleton at every call; no singleton counts as not connected.
  static bool IsConnected();

  void LogEvent(std::string_view key) override;
  void LogEvent(std::string_view name, std::span<const LogParameter> parameters) override;
  void LogEvent(std::string_view name, std::string_view parameterName, std::int32_t parameterValue) override;
  void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) override;
  void LogEvent(std::string_view name, std::string_view param1, std::string_view value1, std::string_view param2,
                std::string_view value2) override;
  void LogScene(std::string_view) override {}
};

}  // namespace sdk
