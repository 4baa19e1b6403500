// A balance read back from the store: what is not a usable amount reads as 0,
// with a warning that names the key.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "sdk/money/Account.h"
#include "support/TempStore.h"

namespace {

TEST(Account, AnUnusableStoredBalanceReadsAsNoneWithAWarning) {
  test::TempStore store;
  engine::Log::SetStderr(false);
  const auto stored = {
      +[] { engine::Prefs::SetString("AccountCoin", "350"); },
      +[] { engine::Prefs::SetFloat("AccountCoin", std::numeric_limits<float>::infinity()); },
      +[] { engine::Prefs::SetFloat("AccountCoin", -50); },
  };
  for (const auto& write : stored) {
    engine::Log::Reset();
    write();
    sdk::Account coins(sdk::Currency::Coin);
    coins.LoadPlayerPrefs("");
    EXPECT_EQ(coins.Amount.Value(), 0);
    EXPECT_EQ(engine::Log::Lines("stored AccountCoin is").size(), 1u);
  }
  engine::Prefs::SetFloat("AccountCoin", 350);
  sdk::Account coins(sdk::Currency::Coin);
  coins.LoadPlayerPrefs("");
  EXPECT_EQ(coins.Amount.Value(), 350);
  engine::Log::SetStderr(true);
}

}  // namespace
