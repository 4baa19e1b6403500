/*
 * Builds one account per listed currency, loads the stored balances, and routes each price to the
 * account of its currency. Accounts are found by currency, not by position, so the list's order
 * does not matter to lookups. A currency without an account makes Deposit and Credit throw.
 */
#include "sdk/money/Wallet.h"

#include <stdexcept>
#include <string>

namespace sdk {

Wallet::Wallet() {
  for (sdk::Currency currency : {Currency::Coin, Currency::Winpoint, Currency::RunnerRoundIndex,
                                 Currency::HunterRoundIndex, Currency::ColorRunnerRoundIndex, Currency::ColorWinPoint})
    Accounts.push_back(std::make_unique<Account>(currency));
  Load();
}

void Wallet::Load() {
  for (auto& account : Accounts) account->LoadPlayerPrefs("");
}

Account* Wallet::GetAccountBy(sdk::Currency currency) const {
  for (const auto& account : Accounts)
    if (account->Currency == currency) return account.get();
  return nullptr;
}

void Wallet::Deposit(const Price& price) {
  Account* account = GetAccountBy(price.Currency);
  if (!account) throw std::logic_error("the wallet has no " + std::string(ToString(price.Currency)) + " account");
  account->Deposit(price.Value);
}

bool Wallet::Credit(const Price& price) {
  Account* account = GetAccountBy(price.Currency);
  if (!account) throw std::logic_error("the wallet has no " + std::string(ToString(price.Currency)) + " account");
  // Here false means too small a balance; a missing account has already thrown.
  return account->Credit(price.Value);
}

}  // namespace sdk
