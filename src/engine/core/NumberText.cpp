#include "engine/core/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

// As std::to_chars has it: the fewest significant digits that read back, then
// fixed or scientific notation, whichever is shorter (fixed on a tie).
std::string ShortestText(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
  char scientific[32];
  int digits = 1;
  for (;; ++digits) {  // 17 significant digits always read back
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, value);
    if (digits >= 17 || std::strtod(scientific, nullptr) == value) break;
  }
  const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
  char fixed[400];
  std::snprintf(fixed, sizeof fixed, "%.*f", std::max(0, digits - 1 - exponent), value);
  return std::strlen(fixed) <= std::strlen(scientific) ? fixed : scientific;
}

std::string ShortestFixedText(float value) {
  char buffer[64];
  for (int decimals = 0;; ++decimals) {  // 9 significant digits always read back
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
    if (decimals >= 60 || std::strtof(buffer, nullptr) == value) return buffer;
  }
}

std::optional<float> ParseFloat(std::string_view text) {
  if (text.empty() || text.find_first_not_of("0123456789.-eE") != std::string_view::npos) return std::nullopt;
  const std::string copy(text);
  char* end = nullptr;
  const float value = std::strtof(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  return value;
}

}  // namespace engine
