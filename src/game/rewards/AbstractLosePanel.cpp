/*
 * Sets up a lose panel's win-point bar and ties it to the round's balance; a mode's panel must
 * call ShowRound itself, as Awake sets only the range.
 */
#include "game/rewards/AbstractLosePanel.h"

#include "engine/core/GameObject.h"
#include "game/rewards/AbstractWinPanel.h"
#include "game/round/RoomController.h"

namespace game {

void AbstractLosePanel::Awake() {
  winPointSlider->SetRange(winPointSlider->minValue(), AbstractWinPanel::WINPOINT_MAX);
}

void AbstractLosePanel::ShowRound(IRewardRound& round) {
  rewardProcessImage->SetSprite(round.RoomController().CurrentRoom().rewardProcessSprite);
  round.WinPointAccount()
      .Amount
      .Subscribe([slider = winPointSlider](float amount) {
        // The slider may be gone when a balance comes.
        if (slider) slider->SetValue(amount);
      })
      .AddTo(engine::Ref<engine::GameObject>(gameObject()));
}

}  // namespace game
