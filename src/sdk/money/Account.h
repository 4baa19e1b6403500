#pragma once
// Account: one balance of the wallet, stored as a float under
// "Account" + currency name and published through Amount.
#include <string>

#include "engine/rx/ReactiveProperty.h"
#include "sdk/inventory/IEntity.h"
#include "sdk/money/Currency.h"

namespace sdk {

class Account : public IEntity {
 public:
  explicit Account(sdk::Currency currency, float value = 0);

  sdk::Currency Currency;
  engine::ReactiveProperty<float> Amount{0.f};

  int32_t Id() const override;
  const std::string& Name() const override { return m_name; }
  void SetName(std::string name) override { m_name = std::move(name); }

  // Adds and stores.
  void Deposit(float addedValue);
  // Takes and stores; false (nothing changed) when the balance is too small.
  bool Credit(float reducingValue);
  void Save(std::string_view keyPrefix) override;
  // A missing key, a value of another type or a stored NaN reads as 0 (the
  // last two with a warning).
  void LoadPlayerPrefs(std::string_view keyPrefix) override;

 private:
  std::string m_name;
};

}  // namespace sdk
