/*
 * Fits the bar's range first, then binds the panel to the running round: picture, win points and
 * result rows.
 */
#include "game/rewards/LosePanel.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/rewards/AbstractWinPanel.h"
#include "game/rewards/ResultRows.h"

namespace game {

// Only the upper bound changes. It is set here, ahead of Start's subscription, so the balance
// arrives on a bar with its final range.
void LosePanel::Awake() { winPointSlider->SetRange(winPointSlider->minValue(), AbstractWinPanel::WINPOINT_MAX); }

void LosePanel::Start() {
  RunnerGameRoundController* round = RunnerGameRoundController::Peek();
  if (!round) throw std::logic_error("LosePanel: the scene has no runner round");
  rewardProcessImage->SetSprite(round->RoomController().CurrentRoom().rewardProcessSprite);
  round->WinPointAccount()
      .Amount.Subscribe([slider = winPointSlider](float amount) {
        if (slider) slider->SetValue(amount);
      })
      .AddTo(engine::Ref<engine::GameObject>(gameObject()));
  FillRunnerResultRows(*runnerResults, round->BotRunnerControllers());
}

}  // namespace game
