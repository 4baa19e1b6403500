/*
 * Connects the shared win panel to the current colour round and supplies its bots as result rows,
 * through a function the lose panel calls as well.
 */
#include "game/rewards/ColorWinPanel.h"

#include <stdexcept>

#include "game/colormode/ColorBotController.h"
#include "game/colormode/ColorRunnerGameRoundController.h"
#include "game/manager/GameManager.h"
#include "sdk/analytics/AnalyticParamKey.h"
#include "sdk/logger/DebugPro.h"

namespace game {

ColorWinPanel::ColorWinPanel()
    : AbstractWinPanel({.adRewardPlacement = sdk::AnalyticParamKey::RUNNER_MODE_MORE_PRIZE,
                        .roomClaimPlacement = sdk::AnalyticParamKey::RUNNER_MODE_REWARD_ROOM_PLACEMENT}) {}

void ColorWinPanel::Start() {
  gameRoundController = GameManager::Instance().GameRoundController();
  // The cast is to a reference, so a controller that is no Component would throw std::bad_cast
  // here.
  if (gameRoundController)
    sdk::DebugPro::Log(std::string(dynamic_cast<engine::Component&>(*gameRoundController).TypeName()));
  // With no round the log above is skipped, and the base Start then throws through Round().
  AbstractWinPanel::Start();
}

IGameRoundController& ColorWinPanel::Round() {
  // Looked up here too, so the method does not depend on Start having run.
  if (!gameRoundController) gameRoundController = GameManager::Instance().GameRoundController();
  if (!gameRoundController) throw std::logic_error("ColorWinPanel: no colour round is running");
  return *gameRoundController;
}

std::vector<BotResult> ColorRoundBotResults() {
  std::vector<BotResult> results;
  // No round gives an empty list. Struck bots stay in it, marked by IsFound; null entries are left
  // out.
  if (auto* round = ColorRunnerGameRoundController::Peek())
    for (const auto& bot : round->ColorBotRunnerControllers())
      if (bot) results.push_back({bot->IsFound, bot->Name});
  return results;
}

void ColorWinPanel::FillResultRows() {
  const std::vector<BotResult> bots = ColorRoundBotResults();
  sdk::DebugPro::RedBold("So luong bot con song " + std::to_string(bots.size()));
  FillColorResultRows(*runnerResults, bots);
}

}  // namespace game
