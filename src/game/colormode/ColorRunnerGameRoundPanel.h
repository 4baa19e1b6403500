#pragma once
// ColorRunnerGameRoundPanel: the colour round's HUD. The traffic light
// (_lights: green, yellow, red), the light's time bar, the seconds left to
// hide on a field ("40 sec"; 60 in the tutorial round), the player's colour,
// the "hide near" hint and the look-at-hunter button, held to turn the
// camera to the hunter and shown only at red light. When the hide countdown
// runs out the player can no longer hide by colour.
//
// Outside the tutorial it follows the round: the overview shows the player's
// colour and "40 sec", Playing starts the countdown and the hint for 2 s.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/colorlayouts/ColorLayoutEnum.h"
#include "game/effects/HoldButtonHandler.h"
#include "sdk/ui/AbstractPanel.h"

namespace game {

class ColorRunnerGameRoundPanel : public sdk::AbstractPanel {
  ENGINE_COMPONENT(game::ColorRunnerGameRoundPanel)

  static constexpr int TIME_TUTORIAL_COUNTDOWN = 60;
  static constexpr int TIME_COUNTDOWN = 40;

  engine::Ref<engine::GameObject> _player;
  int _colorTimeCountdown = TIME_COUNTDOWN;
  engine::Ref<engine::GameObject> _hideNearColorText, _youShouldHideNear;
  engine::Ref<engine::Image> _youShouldHideColor;
  engine::Ref<HoldButtonHandler> _lookHunterButton;
  engine::Ref<engine::Text> _colorTimeText;
  engine::Ref<engine::Image> _colorOfRunnerPlayerImage;
  engine::Ref<engine::Transform> _lights;
  engine::Ref<engine::Image> _greenTimeBar, _yellowTimeBar, _redTimeBar;
  // Colour-blind help: the symbol of the player's colour on the hint and its text.
  engine::Ref<engine::Text> _colorSymbolText, _hideNearSymbolText;
  int countdown = 0;

  void DisplayColorRunnerPlayer();
  void StartGameRound();
  void StartCountDown();
  void TurnOnColorLight(int index);
  void ActiveGreenTime(float seconds);
  void ActiveYellowTime(float seconds);
  void ActiveRedTime();
  ColorLayoutEnum PlayerColor() const;

 protected:
  void Start() override;

 private:
  engine::Routine CountdownRoutine();
  engine::Routine HintRoutine();
  engine::Routine FillBar(engine::Ref<engine::Image> bar, float seconds);
  void SetTimeText(int seconds);
  void OnLookHunter();
  void OnLookRunner();

  engine::RoutineHandle _countdownRoutine, _barRoutine;
};

}  // namespace game
