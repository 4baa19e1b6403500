#pragma once
// ColorRunnerGameRoundController: one round of colour runner mode in the
// scene "ColorRunnerGame". It loads the colour layout and the room's colour
// model, places the player with its colour, the bots with theirs and the
// hammer hunter, shows the map, then runs the light cycle:
//
//   green (5 s: run)  ->  yellow (2 s: stand on a field of your colour)
//     ->  red (the hunter scans and strikes every visible runner; then 1 s)
//     ->  green ...
//
// The player wins on entering the win area (during any light) and loses one
// second after the hunter's hammer strikes it. The end stops the cycle, plays
// the win or lose sequence, advances the colour round index and fires the
// game's Win or Lose. In the first colour round (the tutorial) the tutorial
// panel holds the green light until its steps are over. A per-scene
// singleton.
#include <memory>
#include <string>
#include <vector>

#include "game/camera/MainCameraController.h"
#include "game/colormode/ColorLayoutController.h"
#include "game/colormode/ColorRunnerRound.h"
#include "game/colormode/ColorTransformBehavior.h"
#include "game/inventory/Skin.h"
#include "game/round/RoomController.h"
#include "game/round/RoundMachine.h"
#include "game/round/WinpointRound.h"
#include "game/roundinterfaces/IGameRoundController.h"
#include "game/roundsettings/DataRoundConfig.h"
#include "game/runner/LineRendererController.h"
#include "services/singleton/Singleton.h"

namespace game {

class ColorBotController;
class ColorHunterController;
class ColorRunnerController;
class ColorRunnerGameRoundPanel;
class ColorRunnerTutorialPanel;

class ColorRunnerGameRoundController : public services::SceneSingleton<ColorRunnerGameRoundController>,
                                       public WinpointRound<IGameRoundController> {
  ENGINE_COMPONENT(game::ColorRunnerGameRoundController)

  using RoundStateMachine = RoundMachine<ColorRunnerRoundState, ColorRunnerRoundTrigger>::Machine;

  static constexpr float GREEN_TIME = 5;
  static constexpr float YELLOW_TIME = 2;

  // Scene references, set by the scene builder.
  engine::Ref<game::RoomController> _roomController;
  engine::Ref<game::ColorLayoutController> _colorLayoutController;
  engine::Ref<ColorRunnerGameRoundPanel> _gameRoundPanel;
  engine::Ref<ColorRunnerTutorialPanel> _tutorialPanel;
  engine::Ref<engine::GameObject> _joyStickCanvas;
  engine::Ref<LineRendererController> _lineRendererTutorial;
  engine::Ref<engine::GameObject> _tutorialModeObject;
  engine::Ref<engine::Transform> _botTutorialPosition;
  engine::Ref<engine::GameObject> _player;
  engine::Ref<engine::GameObject> _hunter;
  engine::Ref<engine::GameObject> _winArea;  // the trigger on "WinArea", placed from the layout
  engine::Ref<MainCameraController> _mainCameraController;

  DataRoundConfig gameRoundConfig;
  bool IsWinGame = true;
  int NumberOfRunnerBots = 3;
  // The colour behaviours of the runners still in play, the player's first.
  std::vector<engine::Ref<ColorTransformBehavior>> ColorTransformBehaviors;

  RoundStateMachine& StateMachine() { return _stateMachine.machine(); }
  engine::ReactiveProperty<ColorRunnerRoundState>& CurrentState() { return _stateMachine.CurrentState(); }
  engine::ReactiveProperty<ColorRunnerRoundState>& PreviousState() { return _stateMachine.PreviousState(); }
  bool IsInState(ColorRunnerRoundState state) const { return _stateMachine.IsInState(state); }
  void Fire(ColorRunnerRoundTrigger trigger) { _stateMachine.Fire(trigger); }

  game::ColorLayoutController& ColorLayoutController() const { return *_colorLayoutController; }
  ColorRunnerController* RunnerPlayerController() const { return _runnerPlayerController.get(); }
  ColorHunterController* HunterController() const { return _hunterController.get(); }
  const std::vector<engine::Ref<ColorBotController>>& ColorBotRunnerControllers() const {
    return _colorBotRunnerControllers;
  }
  engine::GameObject& Player() const { return *_player; }
  int RoundIndex() const;

  // IGameRoundController (the rewards: WinpointRound, on ColorWinPoint).
  sdk::GameState PlayingState() const override { return sdk::GameState::PlayingColorRunner; }
  game::RoomController& RoomController() override { return *_roomController; }
  void EnableFollowCamera() override;
  void FireRunStateWhenFirstInput() override;
  bool IsHideAndSeek() const override { return false; }
  bool TakesMoveInput() const override {
    return !IsInState(ColorRunnerRoundState::InitRound) && !IsInState(ColorRunnerRoundState::OverviewMap);
  }
  bool TakesRestInput() const override { return IsInState(ColorRunnerRoundState::Playing); }

  // The player entered the win area.
  void OnWin();
  // The hunter struck the player: it is gone (its stick and its footsteps
  // with it), and the round is lost 1 s later. A strike after the win leaves
  // the win standing.
  void OnLose();
  // A bot left through its escape point, or was struck.
  void RemoveBotFromList(engine::GameObject& bot);
  void RemoveColorBehavior(const ColorTransformBehavior* behavior);
  // The hunter's hunt is over: green light again 1 s later.
  void HandleHunterEndHunt();
  engine::Routine WaitToGreenTime();
  // The tutorial's steps are over: the player may move, the hide countdown
  // and the light cycle start (not on a round that has ended meanwhile).
  void OnEndTutorial();
  void StopPlayerRunnerRun(bool isStopped);
  void LookatHunter();
  void OnStopFollowRunner();

 protected:
  void Start() override;

 private:
  void BuildStateMachine();
  void InitRound();
  void LoadPlayer();
  void LoadBots();
  void SetUpBot(engine::GameObject& bot, int index);
  void LoadHunter();
  void OnOverview();
  void OnWaiting();
  void OnGreenLight();
  void OnYellowLight();
  void OnRedLight();
  void OnEndRound();
  engine::Routine OverviewRoutine();
  engine::Routine PrepareRoutine();
  engine::Routine GreenLightRoutine();
  engine::Routine YellowLightRoutine();
  engine::Routine LoseRoutine();
  engine::Routine WinRoutine();
  bool TutorialDone() const;

  RoundMachine<ColorRunnerRoundState, ColorRunnerRoundTrigger> _stateMachine{ColorRunnerRoundState::InitRound};
  engine::Ref<ColorRunnerController> _runnerPlayerController;
  engine::Ref<ColorHunterController> _hunterController;
  std::vector<engine::Ref<ColorBotController>> _colorBotRunnerControllers;
  std::vector<Skin*> _runnerSkins;
  std::vector<std::string> _listNames;
  bool _lost = false;  // the player was struck: the lose wait is running
};

}  // namespace game
