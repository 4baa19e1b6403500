/*
 * Supplies the runner-mode parts of the shared win panel: the two ad placements, the round and the
 * result rows.
 */
#include "game/rewards/WinPanel.h"

#include <stdexcept>

#include "game/rewards/ResultRows.h"
#include "sdk/analytics/AnalyticParamKey.h"

namespace game {

WinPanel::WinPanel()
    : AbstractWinPanel({.adRewardPlacement = sdk::AnalyticParamKey::RUNNER_MODE_MORE_PRIZE,
                        .roomClaimPlacement = sdk::AnalyticParamKey::RUNNER_MODE_REWARD_ROOM_PLACEMENT}) {}

void WinPanel::FillResultRows() { FillRunnerResultRows(*runnerResults, RunnerRound().BotRunnerControllers()); }

RunnerGameRoundController& WinPanel::RunnerRound() {
  // Looked up on every call instead of being stored, so no reference to a round outlives it here.
  if (auto* round = RunnerGameRoundController::Peek()) return *round;
  throw std::logic_error("WinPanel: the scene has no runner round");
}

}  // namespace game
