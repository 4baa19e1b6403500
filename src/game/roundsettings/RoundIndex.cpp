/*
 * Counts a mode's rounds in its account and wraps the count by a limit computed from the settings
 * table on each call.
 */
#include "game/roundsettings/RoundIndex.h"

#include "sdk/logger/DebugPro.h"
#include "services/constants/Constants.h"

namespace game {

int32_t RoundIndexLimit(const GameRoundSettings& settings, RoundMode mode) {
  const auto limit =
      static_cast<int32_t>(settings.TableListWithIndexLabels.size()) * services::Constants::NUMBER_ROUND_OF_PATTERN;
  return mode == RoundMode::ColorRunner ? limit - 10 : limit;
}

void AdvanceRoundIndex(sdk::Account& roundIndexAccount, const GameRoundSettings& settings, RoundMode mode) {
  roundIndexAccount.Deposit(1);
  // The limit itself is still played: with a limit of 30, 29 becomes 30 and stays, while 30
  // becomes 31 and goes back to 1.
  if (roundIndexAccount.Amount.Value() > static_cast<float>(RoundIndexLimit(settings, mode))) {
    roundIndexAccount.Amount.SetValue(1);
    roundIndexAccount.Save("");
  }
  if (mode != RoundMode::Hunter)
    sdk::DebugPro::Log("ROUND INDEX: " + std::to_string(static_cast<int32_t>(roundIndexAccount.Amount.Value())),
                       sdk::TextColor::silver, sdk::TextStyle::none, 12);
}

}  // namespace game
