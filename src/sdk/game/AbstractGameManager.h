#pragma once
// AbstractGameManager: the toolkit half of the game manager. It owns the game
// state machine with its generic rows (lobby screens, playing, pausing,
// results), the CurrentState/PreviousState properties that follow it, and
// the wallet. The game's GameManager adds the round modes and the rest.
//
// On every transition CurrentState is set first, then PreviousState, so
// subscribers of CurrentState still read the state before in PreviousState.
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/fsm/StateMachine.h"
#include "engine/rx/ReactiveProperty.h"
#include "sdk/game/GameState.h"
#include "sdk/money/Wallet.h"
#include "services/singleton/Singleton.h"

namespace sdk {

class ISkillLibrary;

class AbstractGameManager : public services::GameSingleton<AbstractGameManager> {
  ENGINE_COMPONENT(sdk::AbstractGameManager)

  using GameStateMachine = engine::StateMachine<GameState, GameTrigger>;

  // Created in state Init on first access.
  GameStateMachine& StateMachine();
  engine::ReactiveProperty<GameState> PreviousState{GameState::Init};
  engine::ReactiveProperty<GameState> CurrentState{GameState::Init};

  ::sdk::Wallet& Wallet() { return *m_wallet; }
  bool HasWallet() const { return m_wallet != nullptr; }
  void SetWallet(std::unique_ptr<::sdk::Wallet> wallet) { m_wallet = std::move(wallet); }

  void OnAwake() override;
  virtual ISkillLibrary* SkillLibrary() { return nullptr; }
  virtual void OnStart() = 0;
  virtual void OnGameInit() = 0;
  virtual engine::Routine LoadGameRound(std::string gameRound) = 0;
  virtual engine::Routine OnLobbyHomeScreen() = 0;

  // Fires Restart when the machine can (no state permits it).
  engine::Routine Restart();

 protected:
  void Start() override { OnStart(); }

 private:
  std::unique_ptr<GameStateMachine> m_stateMachine;
  std::unique_ptr<::sdk::Wallet> m_wallet;
};

}  // namespace sdk
