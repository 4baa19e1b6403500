#pragma once
// Numbers as text and back, the same on every toolchain (the browser's
// standard library has no floating-point to_chars and from_chars).
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The shortest text that reads back as the same double, e.g. "0.1", "2.5", "1e+20".
std::string ShortestText(double value);
// The shortest fixed-point text that reads back as the same float, e.g. "12.5", "3".
std::string ShortestFixedText(float value);
// The whole text as a decimal number ("12", "-0.5", "1e3"); nullopt for
// anything else, signs of plus, spaces and hexadecimal included.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace engine
