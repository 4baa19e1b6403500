#pragma once
// MultiLogServer: sends every user event to each of its servers, in list order. A server that
// throws stops delivery to the servers after it for that call.
#include <memory>
#include <vector>

#include "sdk/analytics/IUserLog.h"

namespace sdk {

class MultiLogServer : public IUserLog {
 public:
  explicit MultiLogServer(std::vector<std::unique_ptr<IUserLog>> serverList) : _serverList(std::move(serverList)) {}

  void LogEvent(std::string_view key) override;
  void LogEvent(std::string_view name, std::span<const LogParameter> parameters) override;
  void LogEvent(std::string_view name, std::string_view parameterName, std::int32_t parameterValue) override;
  void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) override;
  void LogEvent(std::string_view name, std::string_view param1, std::string_view value1, std::string_view param2,
                std::string_view value2) override;
  void LogScene(std::string_view sceneName) override;

 private:
  std::vector<std::unique_ptr<IUserLog>> _serverList;
};

}  // namespace sdk
