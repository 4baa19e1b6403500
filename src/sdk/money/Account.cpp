/*
 * Keeps one currency's balance in Amount and in the preference store. Deposits and successful
 * credits change Amount, then save it; loading replaces Amount. m_name is the store key and feeds
 * the id, so renaming changes both.
 */
#include "sdk/money/Account.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "sdk/inventory/ItemHash.h"

namespace sdk {

Account::Account(sdk::Currency currency, float value)
    : Currency(currency), m_name("Account" + std::string(ToString(currency))) {
  Amount.SetValue(value);
}

int32_t Account::Id() const { return ItemHash("Account" + m_name); }

void Account::Deposit(float addedValue) {
  Amount.SetValue(Amount.Value() + addedValue);
  Save("");
}

bool Account::Credit(float reducingValue) {
  // Spending everything is allowed: 5 from 5 leaves 0, 6 from 5 changes nothing.
  if (reducingValue > Amount.Value()) return false;
  Amount.SetValue(Amount.Value() - reducingValue);
  Save("");
  return true;
}

void Account::Save(std::string_view keyPrefix) {
  engine::Prefs::SetFloat(std::string(keyPrefix) + m_name, Amount.Value());
}

void Account::LoadPlayerPrefs(std::string_view keyPrefix) {
  const std::string key = std::string(keyPrefix) + m_name;
  // NaN stands for a missing key; HasKey below then separates that silent case from a bad stored
  // value.
  float value = engine::Prefs::GetFloat(key, std::numeric_limits<float>::quiet_NaN());
  // A balance is a finite amount, 0 or more; anything else in the store (text, an infinity, a
  // debt) reads as none.
  if (!std::isfinite(value) || value < 0) {
    if (engine::Prefs::HasKey(key)) {
      const std::string stored = std::isnan(value) ? "not a number" : std::to_string(value);
      engine::Log::Warning("stored " + key + " is " + stored + ", not a balance; it reads as 0");
    }
    value = 0;
  }
  Amount.SetValue(value);
}

}  // namespace sdk
