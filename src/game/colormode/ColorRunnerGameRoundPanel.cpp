/*
 * Shows the round's lights, time bars, colour hints and countdown. Outside the tutorial it follows
 * the round's state by itself: the overview shows the player's colour, and Playing starts the
 * countdown and the hint. The lights and bars are instead switched by direct calls from the round
 * controller. Countdown and bar each keep a routine handle, so that a new run replaces the old
 * one.
 */
#include "game/colormode/ColorRunnerGameRoundPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/colormode/ColorRunnerGameRoundController.h"
#include "game/colormode/ColorSymbols.h"
#include "game/colormode/ColorTransformBehavior.h"
#include "game/manager/GameManager.h"
#include "game/utils/ColorHelper.h"

namespace game {

using S = ColorRunnerRoundState;

void ColorRunnerGameRoundPanel::Start() {
  if (_lookHunterButton) {
    // The button works while held: pressing looks at the hunter, letting go returns to the follow
    // camera.
    _lookHunterButton->onPointerDown += [this] { OnLookHunter(); };
    _lookHunterButton->onPointerUp += [this] { OnLookRunner(); };
  }
  // In the tutorial the panel does not subscribe to the state, so no hint appears; the countdown
  // waits until OnEndTutorial calls StartCountDown.
  if (!GameManager::Instance().IsTutorialRunnerColorDone()) {
    _colorTimeCountdown = TIME_TUTORIAL_COUNTDOWN;
    SetTimeText(TIME_TUTORIAL_COUNTDOWN);
    return;
  }
  if (auto* round = ColorRunnerGameRoundController::Peek())
    round->CurrentState()
        .Subscribe([this](S state) {
          if (state == S::OverviewMap)
            DisplayColorRunnerPlayer();
          else if (state == S::Playing)
            StartGameRound();
        })
        .AddTo(gameObject());
}

ColorLayoutEnum ColorRunnerGameRoundPanel::PlayerColor() const {
  const auto* behavior = _player ? _player->GetComponent<ColorTransformBehavior>() : nullptr;
  // Red is the fallback when there is no player or it has no colour behaviour.
  return behavior ? behavior->ColorLayoutEnum() : ColorLayoutEnum::Red;
}

void ColorRunnerGameRoundPanel::SetTimeText(int seconds) {
  if (_colorTimeText) _colorTimeText->SetText(std::to_string(seconds) + " sec");
}

void ColorRunnerGameRoundPanel::DisplayColorRunnerPlayer() {
  _colorTimeCountdown = TIME_COUNTDOWN;
  SetTimeText(TIME_COUNTDOWN);
  const ColorLayoutEnum color = PlayerColor();
  if (_colorOfRunnerPlayerImage) _colorOfRunnerPlayerImage->SetColor(ColorHelper::GetColorBy(static_cast<int>(color)));
  if (_colorSymbolText) ShowColorSymbol(*_colorSymbolText, color);
  if (_hideNearColorText) _hideNearColorText->SetActive(true);
}

void ColorRunnerGameRoundPanel::StartGameRound() {
  StartCountDown();
  StartRoutine(HintRoutine());
}

engine::Routine ColorRunnerGameRoundPanel::HintRoutine() {
  // Asked again instead of being kept from the overview, so the hint shows the colour the player
  // has now.
  const ColorLayoutEnum color = PlayerColor();
  if (_youShouldHideColor) _youShouldHideColor->SetColor(ColorHelper::GetColorBy(static_cast<int>(color)));
  if (_hideNearSymbolText) ShowColorSymbol(*_hideNearSymbolText, color);
  if (!_youShouldHideNear) co_return;
  _youShouldHideNear->SetActive(true);
  co_await engine::WaitForSeconds(2);
  // Checked once more, as the object may have gone during the wait.
  if (_youShouldHideNear) _youShouldHideNear->SetActive(false);
}

void ColorRunnerGameRoundPanel::StartCountDown() {
  // Ends a countdown still running, so two never write to the same text and counter.
  StopRoutine(_countdownRoutine);
  _countdownRoutine = StartRoutine(CountdownRoutine());
}

engine::Routine ColorRunnerGameRoundPanel::CountdownRoutine() {
  countdown = _colorTimeCountdown;
  while (countdown >= 0) {
    SetTimeText(countdown);
    --countdown;
    co_await engine::WaitForSeconds(1);
    // The counter is lowered before the wait, so the test matches as the last second runs out.
    // From 3 the text reads 3, 2, 1; after 3 s the counter is 0, the player's behaviour is told
    // that colour changes are over, and the text then shows 0 for one last second.
    if (countdown == 0) {
      if (auto* behavior = _player ? _player->GetComponent<ColorTransformBehavior>() : nullptr)
        behavior->OnCantColorTransform();
      engine::Log::Info("end color time!");
    }
  }
  co_await engine::NextFrame();
}

void ColorRunnerGameRoundPanel::TurnOnColorLight(int index) {
  if (!_lights) return;
  // Lights are told apart by child order. An index that matches no child turns them all off.
  for (int i = 0; i < static_cast<int>(_lights->childCount()); ++i)
    _lights->GetChild(i).gameObject().SetActive(i == index);
}

engine::Routine ColorRunnerGameRoundPanel::FillBar(engine::Ref<engine::Image> bar, float seconds) {
  // The bar is tested every frame because it can vanish while filling. With 0 seconds the loop is
  // skipped, which avoids the division, and the bar goes straight to full.
  for (float t = 0; t < seconds && bar; t += engine::Time::deltaTime()) {
    bar->SetFillAmount(t / seconds);
    co_await engine::NextFrame();
  }
  if (bar) bar->SetFillAmount(1);
}

void ColorRunnerGameRoundPanel::ActiveGreenTime(float seconds) {
  if (_redTimeBar) _redTimeBar->gameObject().SetActive(false);
  if (_greenTimeBar) {
    _greenTimeBar->SetFillAmount(0);
    _greenTimeBar->gameObject().SetActive(true);
    // The green and yellow bars share this handle, so starting one fill stops the other.
    StopRoutine(_barRoutine);
    _barRoutine = StartRoutine(FillBar(_greenTimeBar, seconds));
  }
  if (_lookHunterButton) _lookHunterButton->gameObject().SetActive(false);
}

void ColorRunnerGameRoundPanel::ActiveYellowTime(float seconds) {
  if (_greenTimeBar) _greenTimeBar->gameObject().SetActive(false);
  if (_yellowTimeBar) {
    _yellowTimeBar->SetFillAmount(0);
    _yellowTimeBar->gameObject().SetActive(true);
    StopRoutine(_barRoutine);
    _barRoutine = StartRoutine(FillBar(_yellowTimeBar, seconds));
  }
}

void ColorRunnerGameRoundPanel::ActiveRedTime() {
  if (_yellowTimeBar) _yellowTimeBar->gameObject().SetActive(false);
  if (_greenTimeBar) _greenTimeBar->gameObject().SetActive(false);
  StopRoutine(_barRoutine);
  if (_redTimeBar) {
    // Red has no set length, so its bar stands full instead of filling.
    _redTimeBar->SetFillAmount(1);
    _redTimeBar->gameObject().SetActive(true);
  }
  // Looking at the hunter is offered during red only; ActiveGreenTime hides the button again.
  if (_lookHunterButton) _lookHunterButton->gameObject().SetActive(true);
}

void ColorRunnerGameRoundPanel::OnLookHunter() {
  if (auto* round = ColorRunnerGameRoundController::Peek()) round->LookatHunter();
}

void ColorRunnerGameRoundPanel::OnLookRunner() {
  if (auto* round = ColorRunnerGameRoundController::Peek()) round->EnableFollowCamera();
}

}  // namespace game
