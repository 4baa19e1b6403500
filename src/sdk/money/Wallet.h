#pragma once
// Wallet: the player's accounts, one per available currency, loaded from the
// store when the wallet is created.
#include <memory>
#include <vector>

#include "sdk/money/Account.h"

namespace sdk {

class Wallet {
 public:
  static constexpr int DEFAULT_CURRENCY = 0;
  static constexpr int WINPOINT_CURRENCY = 3;
  static constexpr int RUNNER_ROUNDINDEX_CURRENCY = 4;
  static constexpr int HUNTER_ROUNDINDEX_CURRENCY = 5;
  static constexpr int COLOR_RUNNER_ROUNDINDEX_CURRENCY = 7;

  Wallet();

  // Coin, Winpoint, RunnerRoundIndex, HunterRoundIndex, ColorRunnerRoundIndex, ColorWinPoint.
  std::vector<std::unique_ptr<Account>> Accounts;

  void Load();
  // nullptr for a currency without an account (Diamond, Ads).
  Account* GetAccountBy(sdk::Currency currency) const;

  Account& DefaultAccount() const { return *GetAccountBy(Currency::Coin); }
  Account& WinpointAccount() const { return *GetAccountBy(Currency::Winpoint); }
  Account& RunnerRoundIndexAccount() const { return *GetAccountBy(Currency::RunnerRoundIndex); }
  Account& HunterRoundIndexAccount() const { return *GetAccountBy(Currency::HunterRoundIndex); }
  Account& ColorRunnerRoundIndexAccount() const { return *GetAccountBy(Currency::ColorRunnerRoundIndex); }
  Account& ColorWinpointAccount() const { return *GetAccountBy(Currency::ColorWinPoint); }
  Account& ColorWinPointAccount() const { return ColorWinpointAccount(); }

  void Deposit(const Price& price);
  void Deposit(float amount) { DefaultAccount().Deposit(amount); }
  bool Credit(const Price& price);
  bool Credit(float amount) { return DefaultAccount().Credit(amount); }
};

}  // namespace sdk
