/*
 * Runs the opening countdown from events in its own animation: one event triggers the countdown
 * after a second's wait, one hands the camera to the round, and the last swaps this panel for the
 * go image.
 */
#include "game/colormode/ColorRunnerBeginCountdownPanel.h"

#include "engine/tween/Tweens.h"
#include "game/colormode/ColorRunnerGameRoundController.h"

namespace game {

void ColorRunnerBeginCountdownPanel::RegisterAnimationEvents(engine::AnimationEvents& events) {
  events.On("BeginCountdownAnimation", [this] { StartRoutine(BeginCountdownAnimation()); });
  events.On("FollowCamera", [this] { FollowCamera(); });
  events.On("EndCountdownAnimation", [this] { EndCountdownAnimation(); });
}

engine::Routine ColorRunnerBeginCountdownPanel::BeginCountdownAnimation() {
  co_await engine::WaitForSeconds(1);
  if (beginCountdownAnimator) beginCountdownAnimator->SetTrigger("StartCountdown");
}

void ColorRunnerBeginCountdownPanel::FollowCamera() {
  if (auto* round = ColorRunnerGameRoundController::Peek()) round->EnableFollowCamera();
}

void ColorRunnerBeginCountdownPanel::EndCountdownAnimation() {
  if (_goRunnerImage) {
    engine::GameObject& go = *_goRunnerImage;
    go.SetActive(true);
    // The one-second wait is a tween tied to the image, not a routine of this panel, because the
    // panel itself goes inactive just below.
    engine::Tweens::NewSequence().AppendInterval(1).AppendCallback([&go] { go.SetActive(false); }).SetTarget(go);
  }
  gameObject().SetActive(false);
}

}  // namespace game
