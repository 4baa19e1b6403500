#pragma once
// The round index of a mode: the amount of the mode's round-index account
// (RunnerRoundIndex, HunterRoundIndex, ColorRunnerRoundIndex), 1 for a mode's
// first round. It goes up by one after every round and back to 1 past the
// mode's limit, so a settings table is played through in cycles.
#include <cstdint>

#include "game/roundsettings/GameRoundSettings.h"
#include "sdk/money/Account.h"

namespace game {

enum class RoundMode { Runner, Hunter, ColorRunner };

// The last round index before the wrap: the table's entry count times
// NUMBER_ROUND_OF_PATTERN, 10 fewer in colour runner mode.
int32_t RoundIndexLimit(const GameRoundSettings& settings, RoundMode mode);

// Deposits 1 into the account (which stores it); past the limit, sets it to 1
// and stores that too. Runner and colour runner mode log "ROUND INDEX: " and
// the new index through DebugPro.
void AdvanceRoundIndex(sdk::Account& roundIndexAccount, const GameRoundSettings& settings, RoundMode mode);

}  // namespace game
