#pragma once
// AnalyticsParameter: one parameter of an analytics or attribution event, with its type: an
// integer, a floating-point number, a string, or no value (stored as null).
#include <cstdint>
#include <string>
#include <variant>

namespace sdk {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::monostate, std::int64_t, double, std::string> value;
};

}  // namespace sdk
