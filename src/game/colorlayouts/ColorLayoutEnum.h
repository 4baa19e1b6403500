#pragma once
// ColorLayoutEnum: the seven colours of the colour runner's floor fields and
// runners. Their display colours are ColorHelper::GetColorBy's.
#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class ColorLayoutEnum { Red = 0, Orange = 1, Blue = 2, Pink = 3, Purple = 4, Yellow = 5, Green = 6 };

inline constexpr std::array<std::string_view, 7> kColorLayoutNames = {"Red",    "Orange", "Blue", "Pink",
                                                                      "Purple", "Yellow", "Green"};

inline std::string_view ToString(ColorLayoutEnum color) { return kColorLayoutNames[static_cast<std::size_t>(color)]; }

inline std::optional<ColorLayoutEnum> ColorLayoutFromString(std::string_view name) {
  for (std::size_t i = 0; i < kColorLayoutNames.size(); ++i)
    if (kColorLayoutNames[i] == name) return static_cast<ColorLayoutEnum>(i);
  return std::nullopt;
}

}  // namespace game
