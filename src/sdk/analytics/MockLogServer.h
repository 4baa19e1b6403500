#pragma once
// MockLogServer: writes each user event to the engine's log, in green, instead of sending it:
// "<color=#00FFA3>Mock log: <message></color>".
#include "sdk/analytics/IUserLog.h"

namespace sdk {

class MockLogServer : public IUserLog {
 public:
  void LogEvent(std::string_view key) override;
  void LogEvent(std::string_view name, std::span<const LogParameter> parameters) override;
  void LogEvent(std::string_view name, std::string_view parameterName, std::int32_t parameterValue) override;
  void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) override;
  void LogEvent(std::string_view name, std::string_view param1, std::string_view value1, std::string_view param2,
                std::string_view value2) override;
  void LogScene(std::string_view sceneName) override;
};

}  // namespace sdk
