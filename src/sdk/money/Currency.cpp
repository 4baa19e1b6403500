/*
 * Translates currencies to names and back by searching one shared table, so both directions agree.
 */
#include "sdk/money/Currency.h"

#include <array>
#include <utility>

namespace sdk {
namespace {

// Account builds its preference key from these names, so renaming one would leave the balance
// stored under the old key unread.
constexpr std::array<std::pair<Currency, std::string_view>, 8> kNames{{
    {Currency::Coin, "Coin"},
    {Currency::Diamond, "Diamond"},
    {Currency::Ads, "Ads"},
    {Currency::Winpoint, "Winpoint"},
    {Currency::RunnerRoundIndex, "RunnerRoundIndex"},
    {Currency::HunterRoundIndex, "HunterRoundIndex"},
    {Currency::ColorWinPoint, "ColorWinPoint"},
    {Currency::ColorRunnerRoundIndex, "ColorRunnerRoundIndex"},
}};

}  // namespace

std::string_view ToString(Currency currency) {
  for (const auto& [value, name] : kNames)
    if (value == currency) return name;
  return "Unknown";
}

// The match is exact: "coin" and "Unknown" both give nullopt.
std::optional<Currency> CurrencyFromString(std::string_view name) {
  for (const auto& [value, text] : kNames)
    if (text == name) return value;
  return std::nullopt;
}

}  // namespace sdk
