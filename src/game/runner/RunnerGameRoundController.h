#pragma once
// RunnerGameRoundController: one round of runner mode in the scene "Game".
// It loads the current room, places the player's runner, the bot runners,
// the item runners and the computer hunter, and drives the round:
//
//   InitRound --WaitStart--> WaitingStart --StartRun--> Running
//     --StartHideAndSeek--> HideAndSeek --End--> End
//
// The countdown panel fires WaitStart, the player's first joystick move
// StartRun, the HUD StartHideAndSeek (its clock ran out, or the hide button),
// the hunter End. The end plays the win or lose sequence, then fires the
// game's Win or Lose. A per-scene singleton.
#include <memory>
#include <string>
#include <vector>

#include "engine/fsm/StateMachine.h"
#include "game/camera/MainCameraController.h"
#include "game/characters/BotController.h"
#include "game/characters/RunnerPlayerController.h"
#include "game/hunter/HunterController.h"
#include "game/hunter/IHuntRound.h"
#include "game/inventory/Skin.h"
#include "game/round/IRunnerRound.h"
#include "game/round/RoomController.h"
#include "game/round/RoundMachine.h"
#include "game/round/WinpointRound.h"
#include "game/roundsettings/DataRoundConfig.h"
#include "game/runner/LineRendererController.h"
#include "services/singleton/Singleton.h"

namespace game {

class RunnerGameRoundController : public services::SceneSingleton<RunnerGameRoundController>,
                                  public WinpointRound<IRunnerRound>,
                                  public IHuntRound {
  ENGINE_COMPONENT(game::RunnerGameRoundController)

  using RoundStateMachine = RoundMachine<RunnerRoundState, RunnerRoundTrigger>::Machine;

  // Scene references, set by the scene builder.
  engine::Ref<game::RoomController> _roomController;
  engine::Ref<engine::Behaviour> _gameRoundPanel;  // the HUD (an IRunnerHud)
  engine::Ref<engine::GameObject> _joyStickCanvas;
  engine::Ref<engine::GameObject> _player;
  engine::Ref<engine::GameObject> _hunter;
  engine::Ref<MainCameraController> _mainCameraController;
  engine::Ref<LineRendererController> lineRendererTutorialMode;  // the first round's guide line

  DataRoundConfig gameRoundConfig;
  int NumberOfRunnerBots = 3;
  int NumberOfRunnerItems = 6;
  bool IsWinGame = true;

  RoundStateMachine& StateMachine() { return _stateMachine.machine(); }
  RunnerPlayerController& RunnerPlayer() const { return *_runnerPlayerController; }
  const std::vector<engine::Ref<BotController>>& BotRunnerControllers() const { return _botRunnerControllers; }
  HunterController* Hunter() const { return _hunterController.get(); }
  int RoundIndex() const;

  // IGameRoundController (the rewards: WinpointRound).
  sdk::GameState PlayingState() const override { return sdk::GameState::PlayingRunner; }
  game::RoomController& RoomController() override { return *_roomController; }
  void EnableFollowCamera() override;
  void FireRunStateWhenFirstInput() override;
  bool IsHideAndSeek() const override { return IsInState(RunnerRoundState::HideAndSeek); }
  bool TakesMoveInput() const override { return !IsInState(RunnerRoundState::InitRound); }
  bool TakesRestInput() const override { return IsInState(RunnerRoundState::Running); }

  // IRunnerRound.
  engine::ReactiveProperty<RunnerRoundState>& CurrentState() override { return _stateMachine.CurrentState(); }
  engine::ReactiveProperty<RunnerRoundState>& PreviousState() override { return _stateMachine.PreviousState(); }
  bool IsInState(RunnerRoundState state) const override { return _stateMachine.IsInState(state); }
  void Fire(RunnerRoundTrigger trigger) override { _stateMachine.Fire(trigger); }
  engine::GameObject& Player() override { return *_player; }
  void LoadSpecialItemForPlayer() override;

  // IHuntRound.
  std::vector<HuntCandidate> HuntCandidates() const override;
  bool GetIsWinGame() const override { return IsWinGame; }
  void SetIsWinGame(bool isWinGame) override { IsWinGame = isWinGame; }
  void SetNameWasFound(const std::string& name, bool isRunnerPlayer) override;
  void FollowHunter() override;
  void CloseTheDoor() override;
  void FireEnd() override { Fire(RunnerRoundTrigger::End); }
  const Room& CurrentRoom() const override { return _roomController->CurrentRoom(); }
  engine::GameObject& RoomControllerObject() const override { return _roomController->gameObject(); }

  void OpenTheDoor();
  // A room reward: a skin owned, a room activated (a win point at 2 offers a
  // skin, at 4 the next room).
  void OwnReward(sdk::AbstractItem& item) { Rewards().OwnReward(item); }

 protected:
  void Start() override;

 private:
  void BuildStateMachine();
  void InitRound();
  void LoadPlayer();
  void LoadBotRunners();
  void LoadItemRunners();
  void LoadHunter();
  void OnWaiting();
  void OnStartRun();
  void OnStartHideAndSeek();
  void OnEndRound();
  void HandleEndGame();
  engine::Routine BringHunterIn();
  engine::Routine WinSequence();
  engine::Routine LoseSequence();
  void TurnDoor(float degrees);

  RoundMachine<RunnerRoundState, RunnerRoundTrigger> _stateMachine{RunnerRoundState::InitRound};
  engine::Ref<RunnerPlayerController> _runnerPlayerController;
  std::vector<engine::Ref<BotController>> _botRunnerControllers;
  std::vector<std::string> _listNames;
  std::vector<Skin*> _runnerSkins;
  engine::Ref<HunterController> _hunterController;
};

}  // namespace game
