/*
 * Runs the opening countdown and moves the round on when it is over. Start hooks the routine to
 * the round's CountingDown state, the routine triggers the animator, and the animator's event
 * leads to the banner and the ReadyToStart trigger. The round must exist before this panel starts.
 */
#include "game/hunterround/HunterCountDownPanel.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/hunterround/HunterGameRoundController.h"
#include "game/manager/GameManager.h"

namespace game {

void HunterCountDownPanel::Start() {
  beginCountdownAnimator = GetComponent<engine::Animator>();
  HunterGameRoundController* round = HunterGameRoundController::Peek();
  if (!round) throw std::logic_error("HunterCountDownPanel: the scene has no hunter round");
  // Whichever starts first, the round or the panel, the countdown plays once.
  round->StateMachine()
      .Configure(HunterRoundState::CountingDown)
      .OnEntry([panel = engine::Ref<HunterCountDownPanel>(*this)] {
        // The entry action stays with the round's machine, so it holds a Ref and does nothing once
        // the panel is gone.
        if (panel) panel->StartRoutine(panel->BeginCountdownAnimation());
      });
  // Covers a round that entered CountingDown before the action above was added.
  if (round->IsInState(HunterRoundState::CountingDown)) StartRoutine(BeginCountdownAnimation());
}

void HunterCountDownPanel::RegisterAnimationEvents(engine::AnimationEvents& events) {
  events.On("EndCountdownAnimation", [this] { EndCountdownAnimation(); });
}

engine::Routine HunterCountDownPanel::BeginCountdownAnimation() {
  // The entry action and the direct start can both reach this routine; the flag is set before the
  // wait, so a second call ends at once.
  if (_started) co_return;
  _started = true;
  co_await engine::WaitForSeconds(1);
  if (!beginCountdownAnimator) throw std::logic_error("HunterCountDownPanel needs an Animator on its object");
  beginCountdownAnimator->SetTrigger("StartCountdown");
}

void HunterCountDownPanel::EndCountdownAnimation() {
  if (_countdownImage) _countdownImage->gameObject().SetActive(false);
  ShowHuntImage();
  // With a banner, the sequence has only been started here, so the round becomes ready while the
  // banner still pops, about a second before the panel hides.
  if (auto* round = HunterGameRoundController::Peek()) round->Fire(HunterRoundTrigger::ReadyToStart);
}

void HunterCountDownPanel::ShowHuntImage() {
  engine::Log::Info("=== Hunt image");
  const auto finish = [panel = engine::Ref<HunterCountDownPanel>(*this)] {
    if (!panel) return;
    if (panel->_huntImage) panel->_huntImage->gameObject().SetActive(false);
    if (GameManager* manager = GameManager::Existing())
      if (auto* scene = manager->GameRoundHunterUIScene()) scene->ShowTutorialPanel();
    panel->gameObject().SetActive(false);
  };
  // Without a banner the closing steps run at once, so the tutorial and the hiding of the panel do
  // not depend on the picture.
  if (!_huntImage) {
    finish();
    return;
  }
  engine::Transform& hunt = _huntImage->transform();
  hunt.SetLocalScale(glm::vec3(1));
  _huntImage->gameObject().SetActive(true);
  engine::Tweens::NewSequence()
      .Append(engine::DOScale(hunt, 1.2f, 0.5f))
      .Append(engine::DOScale(hunt, 1, 0.5f))
      .AppendCallback(finish)
      .SetTarget(_huntImage->gameObject());
}

}  // namespace game
