/*
 * Each overload flattens its event into one text and passes it to Write, which makes a single log
 * entry of it. The simple overloads show no value types, so the integer 3 and the string "3" read
 * alike.
 */
#include "sdk/analytics/MockLogServer.h"

#include <string>

#include "engine/core/Log.h"

namespace sdk {
namespace {

void Write(const std::string& message) { engine::Log::Info("<color=#00FFA3>Mock log: " + message + "</color>"); }

}  // namespace

void MockLogServer::LogEvent(std::string_view key) { Write(std::string(key)); }

// The name and each parameter end with a line break: "win" with level 3 gives "win", then "level
// Long 3", then a break before the closing colour tag. With no parameters only the name and its
// break remain.
void MockLogServer::LogEvent(std::string_view name, std::span<const LogParameter> parameters) {
  std::string message = std::string(name) + "\n";
  for (const LogParameter& parameter : parameters) message += parameter.ToString() + "\n";
  Write(message);
}

void MockLogServer::LogEvent(std::string_view name, std::string_view parameterName, std::int32_t parameterValue) {
  Write(std::string(name) + " param: " + std::string(parameterName) + " " + std::to_string(parameterValue));
}

void MockLogServer::LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) {
  Write(std::string(name) + " param: " + std::string(parameterName) + " " + std::string(parameterValue));
}

void MockLogServer::LogEvent(std::string_view name, std::string_view param1, std::string_view value1,
                             std::string_view param2, std::string_view value2) {
  // For example, "ad param: (level-3) , (placement-shop)".
  Write(std::string(name) + " param: (" + std::string(param1) + "-" + std::string(value1) + ") , (" +
        std::string(param2) + "-" + std::string(value2) + ")");
}

void MockLogServer::LogScene(std::string_view sceneName) { Write("Scene " + std::string(sceneName)); }

}  // namespace sdk
