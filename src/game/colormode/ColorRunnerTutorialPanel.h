#pragma once
// ColorRunnerTutorialPanel: the first colour round's scripted steps (while
// the colour tutorial is pending; otherwise the panel hides itself):
//   waiting for the first move: the hand and the door hint over a dark
//     background (a tap closes it and shows "hide near your colour" for 2 s);
//   the player reaches the red field (the guide line's goal): it stops, the
//     camera turns to the hunter and the green-light text shows;
//   tap: the yellow light, the hunter turns round;  tap: the red light, the
//     hunter scans and strikes the visible bot, then walks back;
//   the hunter is back: the camera follows the player again, the tutorial is
//     stored as done and the round's light cycle starts.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/colormode/ColorRunnerTutorial.h"
#include "sdk/ui/AbstractPanel.h"

namespace game {

class ColorRunnerGameRoundPanel;
class ColorHunterController;
class ColorRunnerController;

class ColorRunnerTutorialPanel : public sdk::AbstractPanel {
  ENGINE_COMPONENT(game::ColorRunnerTutorialPanel)

  engine::Ref<ColorRunnerGameRoundPanel> _colorRunnerGameRoundPanel;
  engine::Ref<ColorHunterController> _colorHunterController;
  engine::Ref<ColorRunnerController> _playerRunnerController;
  engine::Ref<engine::Button> _textTutorialPanelBlackBackground;
  engine::Ref<engine::Button> _textTutorialPanel;
  engine::Ref<engine::GameObject> _handTutorial;
  engine::Ref<ColorRunnerTutorial> _colorRunnerTutorial;
  engine::Ref<engine::GameObject> _tapToContinueText, _greenLightTutorial, _yellowLightTutorial, _redLightTutorial,
      _doorTutorial, _youShouldHideColorTutorial, _hideNearColorTextTutorial, _hideNearColorText, _cantHideWhenTimeOut;

  bool IsShowedTutorial() const { return _isTutorialDone; }
  void TimeOutTutorial();

 protected:
  void Start() override;

 private:
  void OnArrival();
  void EndTutorial();
  void DoorStep();
  void YellowStep();
  void RedStep();
  void OnTextPanelClick(void (ColorRunnerTutorialPanel::*step)());
  void ShowFor2Seconds(engine::Ref<engine::GameObject> object);

  bool _isTutorialDone = false;
};

}  // namespace game
