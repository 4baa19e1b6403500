#pragma once
// ColorRunnerBeginCountdownPanel: the three-two-one-go that opens a colour
// round, over the map's overview. Its animator ("BeginCountdown") calls it
// through animation events: "BeginCountdownAnimation" (after 1 s, trigger
// "StartCountdown"), "FollowCamera" (the round's follow camera) and
// "EndCountdownAnimation" (the go image for 1 s, the panel hides). The round
// itself moves on to waiting for the first move.
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "sdk/ui/AbstractPanel.h"

namespace game {

class ColorRunnerBeginCountdownPanel final : public sdk::AbstractPanel, public engine::AnimationEventReceiver {
  ENGINE_COMPONENT(game::ColorRunnerBeginCountdownPanel)

  static constexpr float SCALE_PLAY_HUNTER_BUTTON = 1.05f;
  static constexpr float TIME_TO_SCALE_PLAY_HUNTER_BUTTON = 0.4f;

  engine::Ref<engine::GameObject> _goRunnerImage;

  engine::Routine BeginCountdownAnimation();
  void FollowCamera();
  void EndCountdownAnimation();
  void RegisterAnimationEvents(engine::AnimationEvents& events) override;

 protected:
  void Start() override { beginCountdownAnimator = GetComponent<engine::Animator>(); }

 private:
  engine::Ref<engine::Animator> beginCountdownAnimator;
};

}  // namespace game
