#pragma once
// GameRoundPanel: the runner round's HUD while the round plays.
// - Each time it is shown: "RunnerGo" for 2 s, then the you-are banner naming
//   the item the player becomes (its object's name, spaced) for 2 s.
// - While the round waits for the first move: the special-item offer (a
//   rewarded video; after the tutorial, in rooms that have a special item).
// - When the round runs: the hide countdown on the clock ("00:30" ...
//   "00:01"; StartHideAndSeek when it reaches zero), the hide button while the
//   player stands still (after the tutorial), and the stop-countdown offer (a
//   rewarded video; the clock stops at the click, whatever the ad does).
// - The hide button fires StartHideAndSeek at once; the countdown then ends.
// - Found runners are announced for 1.5 s; the end of the round pops the
//   message of the player's result and match value.
// During the tutorial the clock is hidden, the countdown is 1000 s, and the
// hide button shows only with the tutorial's hide hint (hand and dark
// background).
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/round/IRunnerRound.h"
#include "sdk/input/SceneInterface.h"
#include "sdk/ui/AbstractPanel.h"

namespace game {

class GameRoundPanel final : public sdk::AbstractPanel, public IRunnerHud {
  ENGINE_COMPONENT(game::GameRoundPanel)

  // Children of "AfterHideMessage", then of each group, by position.
  static constexpr int AHM_RUNNER_WIN_INDEX = 0;
  static constexpr int AHM_RUNNER_LOSE_INDEX = 1;
  static constexpr int AHM_MV_100_INDEX = 0;
  static constexpr int AHM_MV_70_50_INDEX = 1;
  static constexpr int AHM_MV_0_50_INDEX = 2;  // match values 30 and 0
  // Children of "RunnerFoundInfo": the text, the found label.
  static constexpr int CONTENT_RUNNER_FOUND_INDEX = 0;
  static constexpr int FOUND_TEXT_INDEX = 1;
  static constexpr float SHOW_INFO_RUNNER_TIME = 1.5f;

  engine::Ref<engine::Button> _hideButton;
  engine::Ref<engine::Button> _beSpecialItem;
  // Seconds of the hide countdown; 1000 while the tutorial is not done.
  int _gameRoundCountdown = 30;
  engine::Ref<engine::GameObject> _youArePanel;
  engine::Ref<engine::Text> _youAreText;
  engine::Ref<engine::GameObject> _runnerGo;
  // The countdown's "GO!": "RUN AND HIDE!" waits for it to go, one banner at a time.
  engine::Ref<engine::GameObject> _goRunnerImage;
  engine::Ref<engine::GameObject> _runnerFoundInfo;
  engine::Ref<engine::GameObject> _handTutorialForHideButton;
  engine::Ref<engine::GameObject> _blackBackground;
  engine::Ref<engine::GameObject> _afterHideMessage;
  engine::Ref<engine::GameObject> _clock;
  engine::Ref<engine::Text> _clockText;
  engine::Ref<engine::Button> _stopCountdownButton;
  engine::Ref<engine::GameObject> _pausedClock;
  // The player's match value when the round ends (the runner player's), set
  // by the scene; the end-of-round message needs it.
  std::function<int()> _playerMatchValue;

  // Seconds left in the running countdown.
  int countdown = 0;

  // Restarts the notice when another runner is found before it ended.
  void SetRunnerFound(const std::string& name, bool isRunnerPlayer) override;
  void OnRun();
  void OnStand();
  void StartGameRound();
  void OnHideButtonClick();
  void OnStopCountdownButtonClock();
  void OnBeSpecialItem();
  void OnHideInTutorial();
  void OnPopupMessageAfterHide(bool playerWon);

  // "00:30", "00:09".
  static std::string ClockText(int seconds);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  IRunnerRound& Round();
  void SetUpClock();
  void SetUpSpecialItemOffer();
  void HideSpecialItemOffer();
  // The countdown ran out or the player hid: the hide button is done with.
  void StartHideAndSeek();
  engine::Routine YouAreRoutine();
  // "YOU ARE" and the player's disguise for 2 s, from the start again when shown anew.
  void ShowYouAreBanner();
  engine::Routine YouAreBannerRoutine();
  engine::Routine CountdownRoutine();
  engine::Routine RunnerFoundRoutine(std::string name, bool isRunnerPlayer);
  engine::Routine PopupMessageRoutine(engine::Ref<engine::GameObject> message);

  sdk::SceneInterface<IRunnerRound> _round;
  engine::RoutineHandle _countdownRoutine;
  engine::RoutineHandle _youAreBannerRoutine;
  engine::RoutineHandle _runnerFoundRoutine;
  engine::Disposable _playerMoving;
  engine::EventToken _hideInTutorial = 0;
  engine::EventToken _popupMessage = 0;
};

}  // namespace game
