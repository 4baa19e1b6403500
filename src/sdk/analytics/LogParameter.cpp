/*
 * Stores a value in the field that matches its type tag, and reads it back by switching on that
 * tag. Each constructor sets the tag and its one field together; the other value fields keep their
 * defaults.
 */
#include "sdk/analytics/LogParameter.h"

#include <charconv>
#include <stdexcept>

namespace sdk {
namespace {

// The shortest text that reads back as the same double, e.g. "0.1" or "2.5".
std::string ShortestText(double value) {
  // The longest shortest-form double, such as -2.2250738585072014e-308, takes 24 characters, so
  // the conversion always fits and its error code is not read.
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  // to_chars writes no terminating zero, so the string is built from the pointer range.
  return std::string(buffer, end);
}

}  // namespace

LogParameter::LogParameter(std::string_view name, std::string_view value)
    : _parameterName(name), _stringValue(value), _type(LogType::String) {}
// A plain int converts equally well to this overload and to the double one, so callers must pass a
// std::int64_t.
LogParameter::LogParameter(std::string_view name, std::int64_t value)
    : _parameterName(name), _longValue(value), _type(LogType::Long) {}
LogParameter::LogParameter(std::string_view name, double value)
    : _parameterName(name), _doubleValue(value), _type(LogType::Double) {}

AnalyticsParameter LogParameter::GetFirebaseParameter() const {
  switch (_type) {
    case LogType::Long: return {_parameterName, _longValue};
    case LogType::String: return {_parameterName, _stringValue};
    case LogType::Double: return {_parameterName, _doubleValue};
  }
  throw std::logic_error("LogParameter '" + _parameterName + "' has an unknown type");
}

std::string LogParameter::ToString() const {
  switch (_type) {
    case LogType::Long: return _parameterName + " Long " + std::to_string(_longValue);
    case LogType::String: return _parameterName + " String " + _stringValue;
    case LogType::Double: return _parameterName + " Double " + ShortestText(_doubleValue);
  }
  throw std::logic_error("LogParameter '" + _parameterName + "' has an unknown type");
}

}  // namespace sdk
