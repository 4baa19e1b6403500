#include "game/rewards/LosePanel.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "game/manager/GameManager.h"
#include "game/rewards/ResultRows.h"
#include "services/constants/Constants.h"

namespace game {
namespace {

// Runs on the game manager, which outlives the round scene: once the lobby
// scene is up, the next runner round is loaded as the lobby's play button
// loads it.
engine::Routine PlayRunnerOnceHome() {
  co_await engine::WaitUntil([] {
    GameManager* manager = GameManager::Existing();
    return manager && manager->StateMachine().IsInState(sdk::GameState::LobbyHome) &&
           engine::SceneManager::GetActiveScene().name() == "LobbyScene";
  });
  co_await engine::NextFrame();
  GameManager& manager = GameManager::Instance();
  if (!manager.StateMachine().IsInState(sdk::GameState::LobbyHome)) co_return;  // the player went elsewhere
  manager.StateMachine().Fire(manager.LoadGameRoundTrigger(), std::string(services::Constants::RUNNER_GAME_ROUND));
}

}  // namespace

void LosePanel::Start() {
  RunnerGameRoundController* round = RunnerGameRoundController::Peek();
  if (!round) throw std::logic_error("LosePanel: the scene has no runner round");
  ShowRound(*round);
  FillRunnerResultRows(*runnerResults, round->BotRunnerControllers());
}

void LosePanel::OnTryAgainButtonClick() {
  // Through the lobby, as HOME goes, so the round and its UI end the usual way.
  BackToLobby();
  GameManager::Instance().StartRoutine(PlayRunnerOnceHome());
}

}  // namespace game
