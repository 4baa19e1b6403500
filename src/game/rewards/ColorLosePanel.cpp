/*
 * Looks up the running round, hands it to the shared ShowRound, then fills the rows from the bot
 * list that the win panel uses too.
 */
#include "game/rewards/ColorLosePanel.h"

#include <stdexcept>

#include "game/manager/GameManager.h"
#include "game/rewards/ColorWinPanel.h"
#include "game/rewards/ResultRows.h"

namespace game {

void ColorLosePanel::Start() {
  gameRoundController = GameManager::Instance().GameRoundController();
  if (!gameRoundController) throw std::logic_error("ColorLosePanel: no colour round is running");
  ShowRound(*gameRoundController);
  FillColorResultRows(*runnerResults, ColorRoundBotResults());
}

}  // namespace game
