#pragma once
// HunterCountDownPanel: the countdown that opens a hunter round, active when
// the round scene loads. Its animator (on the panel's object, controller
// "HunterCountDown") starts a second after the round begins counting down
// (an entry action on CountingDown, added when the panel starts, or at once
// when the round is counting down already) and calls "EndCountdownAnimation"
// through its event: the countdown picture hides, the hunt banner pops (1.2
// times its size and back, a second), the round's tutorial panel shows, the
// panel hides, and the round is told ReadyToStart.
#include <string>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "sdk/ui/AbstractPanel.h"

namespace game {

class HunterCountDownPanel final : public sdk::AbstractPanel, public engine::AnimationEventReceiver {
  ENGINE_COMPONENT(game::HunterCountDownPanel)

  std::string _countDownHuntSprite;
  engine::Ref<engine::Image> _countdownImage;
  engine::Ref<engine::Image> _huntImage;

  engine::Routine BeginCountdownAnimation();
  void EndCountdownAnimation();
  void ShowHuntImage();

  void RegisterAnimationEvents(engine::AnimationEvents& events) override;

 protected:
  void Start() override;

 private:
  engine::Ref<engine::Animator> beginCountdownAnimator;
  bool _started = false;
};

}  // namespace game
