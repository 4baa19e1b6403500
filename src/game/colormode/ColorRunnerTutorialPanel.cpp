/*
 * Drives the tutorial from three subscriptions made in Start: the round's state shows the opening
 * hints, the player's arrival opens the text card, and the hunter's return ends the tutorial.
 * Between the last two, taps on the card lead from OnArrival to YellowStep to RedStep, each step
 * installing the handler for the next. The references are tested before use, so a step skips
 * whatever has not been set.
 */
#include "game/colormode/ColorRunnerTutorialPanel.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/colormode/ColorHunterController.h"
#include "game/colormode/ColorRunnerController.h"
#include "game/colormode/ColorRunnerGameRoundController.h"
#include "game/colormode/ColorRunnerGameRoundPanel.h"
#include "game/manager/GameManager.h"
#include "services/constants/Constants.h"

namespace game {

using S = ColorRunnerRoundState;
using services::Constants;

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

ColorRunnerGameRoundController* Round() { return ColorRunnerGameRoundController::Peek(); }

}  // namespace

void ColorRunnerTutorialPanel::Start() {
  if (GameManager::Instance().IsTutorialRunnerColorDone()) {
    // Returning before any subscription is made keeps a finished tutorial from reacting to the
    // round at all.
    gameObject().SetActive(false);
    return;
  }
  if (_colorRunnerTutorial)
    _colorRunnerTutorial->IsArrival
        .Subscribe([this](bool arrived) {
          if (arrived) OnArrival();
        })
        .AddTo(gameObject());
  if (_colorHunterController)
    _colorHunterController->IsArrivalStartPosition
        .Subscribe([this](bool back) {
          // Only the first return ends the tutorial: EndTutorial sets the flag, and later returns
          // are ignored.
          if (back && !_isTutorialDone) EndTutorial();
        })
        .AddTo(gameObject());
  if (ColorRunnerGameRoundController* round = Round())
    round->CurrentState()
        .Subscribe([this](S state) {
          if (state == S::WaitingStart) {
            SetActive(_handTutorial, true);
            SetActive(_hideNearColorText, true);
            if (_textTutorialPanelBlackBackground) {
              _textTutorialPanelBlackBackground->gameObject().SetActive(true);
              // The background's button is shared by several hints, so old handlers are dropped
              // first; otherwise one tap would also run the action of an earlier hint.
              _textTutorialPanelBlackBackground->onClick.Clear();
              _textTutorialPanelBlackBackground->onClick += [this] { DoorStep(); };
            }
            SetActive(_doorTutorial, true);
          } else if (state == S::GreenLight && !_isTutorialDone) {
            SetActive(_handTutorial, false);
            if (_textTutorialPanelBlackBackground) _textTutorialPanelBlackBackground->gameObject().SetActive(false);
          }
        })
        .AddTo(gameObject());
  if (_textTutorialPanelBlackBackground) _textTutorialPanelBlackBackground->onClick += [this] { DoorStep(); };
}

// Keeps at most one step on the card. A null step leaves the card visible but makes taps on it do
// nothing.
void ColorRunnerTutorialPanel::OnTextPanelClick(void (ColorRunnerTutorialPanel::*step)()) {
  if (!_textTutorialPanel) return;
  _textTutorialPanel->onClick.Clear();
  if (step) _textTutorialPanel->onClick += [this, step] { (this->*step)(); };
}

void ColorRunnerTutorialPanel::OnArrival() {
  if (_playerRunnerController) _playerRunnerController->SetActiveArrow(true);
  ColorRunnerGameRoundController* round = Round();
  // The runner is stopped before the camera turns away to the hunter, so it does not run on while
  // the player is reading.
  if (round) round->StopPlayerRunnerRun(true);
  OnTextPanelClick(&ColorRunnerTutorialPanel::YellowStep);
  SetActive(_hideNearColorText, false);  // the line has been followed
  if (_textTutorialPanel) _textTutorialPanel->gameObject().SetActive(true);
  SetActive(_greenLightTutorial, true);
  SetActive(_tapToContinueText, true);
  if (round) round->LookatHunter();
}

void ColorRunnerTutorialPanel::YellowStep() {
  if (_colorRunnerGameRoundPanel) _colorRunnerGameRoundPanel->TurnOnColorLight(Constants::YELLOW_LIGHT_INDEX);
  OnTextPanelClick(&ColorRunnerTutorialPanel::RedStep);
  SetActive(_tapToContinueText, false);
  SetActive(_greenLightTutorial, false);
  SetActive(_yellowLightTutorial, true);
  // The turn may finish after this panel is gone, so the callback holds a Ref and tests it rather
  // than relying on this. The tap hint comes back only when the hunter has turned.
  if (_colorHunterController)
    _colorHunterController->RotateBack([panel = engine::Ref<ColorRunnerTutorialPanel>(*this)] {
      if (panel) SetActive(panel->_tapToContinueText, true);
    });
}

void ColorRunnerTutorialPanel::RedStep() {
  if (_colorRunnerGameRoundPanel) _colorRunnerGameRoundPanel->TurnOnColorLight(Constants::RED_LIGHT_INDEX);
  // No tap leads on from here: the hunt itself does, when the hunter is back at its start position
  // and the subscription in Start calls EndTutorial.
  OnTextPanelClick(nullptr);
  if (_colorHunterController) _colorHunterController->StartHuntTutorial();
  SetActive(_tapToContinueText, false);
  SetActive(_yellowLightTutorial, false);
  SetActive(_redLightTutorial, true);
}

void ColorRunnerTutorialPanel::EndTutorial() {
  ColorRunnerGameRoundController* round = Round();
  if (round) round->EnableFollowCamera();
  if (_playerRunnerController) _playerRunnerController->SetActiveArrow(false);
  if (_textTutorialPanel) _textTutorialPanel->gameObject().SetActive(false);
  SetActive(_redLightTutorial, false);
  // Set before OnEndTutorial, so that if the call moves the round to GreenLight, the state handler
  // already finds the tutorial done and leaves the hints alone.
  _isTutorialDone = true;
  SetActive(_hideNearColorTextTutorial, false);
  if (_textTutorialPanelBlackBackground) _textTutorialPanelBlackBackground->gameObject().SetActive(false);
  if (round) round->OnEndTutorial();
  GameManager::Instance().CompleteColorRunnerTutorial();
}

void ColorRunnerTutorialPanel::DoorStep() {
  if (_textTutorialPanelBlackBackground) _textTutorialPanelBlackBackground->gameObject().SetActive(false);
  SetActive(_doorTutorial, false);
  if (_textTutorialPanel) _textTutorialPanel->gameObject().SetActive(false);
  ShowFor2Seconds(_youShouldHideColorTutorial);
}

void ColorRunnerTutorialPanel::TimeOutTutorial() {
  engine::Log::Info("SHOW HIDE NEAR COLOR!");
  if (_textTutorialPanelBlackBackground) {
    _textTutorialPanelBlackBackground->gameObject().SetActive(true);
    // Replaces DoorStep on the shared background, so this tap closes the two time-out banners and
    // then repeats the hiding hint.
    _textTutorialPanelBlackBackground->onClick.Clear();
    _textTutorialPanelBlackBackground->onClick += [this] {
      SetActive(_hideNearColorTextTutorial, false);
      SetActive(_cantHideWhenTimeOut, false);
      _textTutorialPanelBlackBackground->gameObject().SetActive(false);
      ShowFor2Seconds(_youShouldHideColorTutorial);
    };
  }
  SetActive(_redLightTutorial, false);
  SetActive(_hideNearColorTextTutorial, true);
  SetActive(_cantHideWhenTimeOut, true);
}

void ColorRunnerTutorialPanel::ShowFor2Seconds(engine::Ref<engine::GameObject> object) {
  if (!object) return;
  engine::GameObject& shown = *object;
  shown.SetActive(true);
  engine::Tweens::NewSequence()
      .AppendInterval(2)
      .AppendCallback([object] { SetActive(object, false); })
      .SetTarget(shown);
}

}  // namespace game
