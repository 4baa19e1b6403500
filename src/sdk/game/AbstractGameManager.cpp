/*
 * Sets up the part of the state machine that the game modes share and mirrors its transitions into
 * the two state properties. OnAwake registers the rows and the callbacks, which later call the
 * virtual hooks of the derived manager.
 */
#include "sdk/game/AbstractGameManager.h"

#include "engine/core/Log.h"

namespace sdk {

// Creation is separate from configuration: a caller that gets here before OnAwake receives the
// same machine, but without its rows.
AbstractGameManager::GameStateMachine& AbstractGameManager::StateMachine() {
  if (!m_stateMachine) m_stateMachine = std::make_unique<GameStateMachine>(GameState::Init);
  return *m_stateMachine;
}

void AbstractGameManager::OnAwake() {
  engine::Log::Info("AbstractGameManager");
  CurrentState.SetValue(GameState::Init);
  PreviousState.SetValue(GameState::Init);
  GameStateMachine& machine = StateMachine();
  // The callback captures this, which holds because the machine is owned by this object.
  machine.OnTransitioned([this](const GameStateMachine::Transition& t) {
    CurrentState.SetValue(t.Destination);
    PreviousState.SetValue(t.Source);
  });

  using S = GameState;
  using T = GameTrigger;
  // OnGameInit hangs on activation and not on entry, since the machine is constructed already in
  // Init. Nothing in this method activates it.
  machine.Configure(S::Init).OnActivate([this] { OnGameInit(); }).Permit(T::InitToLobby, S::Lobby);
  for (S screen : {S::LobbyHome, S::Shopping, S::SelectingMap, S::LobbySettings})
    machine.Configure(screen).SubstateOf(S::Lobby);
  machine.Configure(S::Lobby).InitialTransition(S::LobbyHome);
  machine.Configure(S::LobbyHome)
      .Permit(T::GoSettings, S::LobbySettings)
      .Permit(T::GoShopping, S::Shopping)
      .Permit(T::SelectMap, S::SelectingMap);
  // These screens lead only back to LobbyHome, so going from Shopping to LobbySettings takes two
  // triggers: BackToLobbyHome, then GoSettings.
  for (S screen : {S::Shopping, S::SelectingMap, S::LobbySettings})
    machine.Configure(screen).Permit(T::BackToLobbyHome, S::LobbyHome);
  // Registered on the parent state Lobby, not on LobbyHome, and run as a routine so that the hook
  // can spread over several frames.
  machine.Configure(S::Lobby).OnEntry([this] { StartRoutine(OnLobbyHomeScreen()); });
  machine.Configure(S::Playing)
      .Permit(T::BackToLobbyHome, S::Lobby)
      .Permit(T::PlayRunner, S::PlayingRunner)
      .Permit(T::PlayHunter, S::PlayingHunter)
      .Permit(T::Pause, S::Pausing);
  machine.Configure(S::Pausing).Permit(T::UnPause, S::Playing);
  for (S overlay : {S::InGameSettings, S::Equipping, S::Rewarding}) machine.Configure(overlay).SubstateOf(S::Pausing);
  // The permit is set on Won and on Lost separately, not on their parent End.
  for (S result : {S::Won, S::Lost}) machine.Configure(result).SubstateOf(S::End).Permit(T::BackToLobbyHome, S::Lobby);
}

// Asks CanFire first, so a state that does not accept the trigger is left as it is; the one-frame
// wait follows in either case.
engine::Routine AbstractGameManager::Restart() {
  if (StateMachine().CanFire(GameTrigger::Restart)) StateMachine().Fire(GameTrigger::Restart);
  co_await engine::NextFrame();
}

}  // namespace sdk
