/*
 * Repeats each call on every server through the same overload, so argument types reach them
 * unchanged. An empty list makes each call do nothing. The pointers are used unchecked, so the
 * list must hold no null.
 */
#include "sdk/analytics/MultiLogServer.h"

namespace sdk {

void MultiLogServer::LogEvent(std::string_view key) {
  for (auto& server : _serverList) server->LogEvent(key);
}

// All servers read the caller's own span, which is not copied here and must stay valid until the
// loop ends.
void MultiLogServer::LogEvent(std::string_view name, std::span<const LogParameter> parameters) {
  for (auto& server : _serverList) server->LogEvent(name, parameters);
}

void MultiLogServer::LogEvent(std::string_view name, std::string_view parameterName, std::int32_t parameterValue) {
  for (auto& server : _serverList) server->LogEvent(name, parameterName, parameterValue);
}

void MultiLogServer::LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) {
  for (auto& server : _serverList) server->LogEvent(name, parameterName, parameterValue);
}

void MultiLogServer::LogEvent(std::string_view name, std::string_view param1, std::string_view value1,
                              std::string_view param2, std::string_view value2) {
  for (auto& server : _serverList) server->LogEvent(name, param1, value1, param2, value2);
}

void MultiLogServer::LogScene(std::string_view sceneName) {
  for (auto& server : _serverList) server->LogScene(sceneName);
}

}  // namespace sdk
