/*
 * Numbers the currencies and pairs one with an amount as a price; the integer constants in
 * Wallet.h repeat some of these numbers, so the two must change together.
 */
#pragma once
// Currencies of the wallet and prices in them.
#include <optional>
#include <string_view>

namespace sdk {

enum class Currency {
  Coin = 0,
  Diamond = 1,
  Ads = 2,
  Winpoint = 3,
  RunnerRoundIndex = 4,
  HunterRoundIndex = 5,
  ColorWinPoint = 6,
  ColorRunnerRoundIndex = 7
};

std::string_view ToString(Currency currency);
std::optional<Currency> CurrencyFromString(std::string_view name);

struct Price {
  Price() = default;
  Price(sdk::Currency currency, float value) : Currency(currency), Value(value) {}
  sdk::Currency Currency = sdk::Currency::Coin;
  float Value = 0;
};

}  // namespace sdk
