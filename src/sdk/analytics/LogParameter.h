#pragma once
// LogParameter: one parameter of a user event, a name with a 64-bit integer, a string or a
// double value; immutable. ToString() reads "<name> <type> <value>", e.g. "level Long 3".
#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/analytics/AnalyticsParameter.h"

namespace sdk {

enum class LogType { Long = 0, String = 1, Double = 2 };

class LogParameter {
 public:
  LogParameter(std::string_view name, std::string_view value);
  LogParameter(std::string_view name, std::int64_t value);
  LogParameter(std::string_view name, double value);

  const std::string& ParameterName() const { return _parameterName; }
  const std::string& StringValue() const { return _stringValue; }
  std::int64_t LongValue() const { return _longValue; }
  double DoubleValue() const { return _doubleValue; }
  LogType Type() const { return _type; }

  // The analytics SDK's form of this parameter.
  AnalyticsParameter GetFirebaseParameter() const;
  std::string ToString() const;

 private:
  std::string _parameterName;
  std::string _stringValue;
  std::int64_t _longValue = 0;
  double _doubleValue = 0;
  LogType _type;
};

}  // namespace sdk
