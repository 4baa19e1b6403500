/*
 * Keeps a type tag next to one field for each kind of value; the constructor chosen by the caller
 * sets both, and the two conversions read back only the field that the tag names.
 */
#include "sdk/analytics/LogParameter.h"

#include <stdexcept>

#include "engine/core/NumberText.h"

namespace sdk {

// The numeric fields keep their default of 0 here, so Type() must be consulted before a value
// accessor is trusted.
LogParameter::LogParameter(std::string_view name, std::string_view value)
    : _parameterName(name), _stringValue(value), _type(LogType::String) {}
LogParameter::LogParameter(std::string_view name, std::int64_t value)
    : _parameterName(name), _longValue(value), _type(LogType::Long) {}
LogParameter::LogParameter(std::string_view name, double value)
    : _parameterName(name), _doubleValue(value), _type(LogType::Double) {}

AnalyticsParameter LogParameter::GetFirebaseParameter() const {
  switch (_type) {
    case LogType::Long:
      return {_parameterName, _longValue};
    case LogType::String:
      return {_parameterName, _stringValue};
    case LogType::Double:
      return {_parameterName, _doubleValue};
  }
  // Reached only if the tag holds none of the three enumerators, which no constructor sets; a new
  // LogType needs a case in both switches.
  throw std::logic_error("LogParameter '" + _parameterName + "' has an unknown type");
}

std::string LogParameter::ToString() const {
  switch (_type) {
    case LogType::Long:
      return _parameterName + " Long " + std::to_string(_longValue);
    case LogType::String:
      return _parameterName + " String " + _stringValue;
    case LogType::Double:
      return _parameterName + " Double " + engine::ShortestText(_doubleValue);
  }
  throw std::logic_error("LogParameter '" + _parameterName + "' has an unknown type");
}

}  // namespace sdk
