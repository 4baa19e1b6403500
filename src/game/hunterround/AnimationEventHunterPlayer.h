#pragma once
// AnimationEventHunterPlayer: on the hunter player's hands model (child 0 of
// the player), beside their animator. It answers the hands' animation events
// with a sound and the player's next step:
//   "OnCatchItem"     "Scan"      HunterPlayerController::CatchItem
//   "OnThrowItem"     "Throwing"  HunterPlayerController::ThrowItem
//   "OnEndEatRunner"  "Bite"      HunterPlayerController::EndEatRunner
// The controller is its parent's, taken on its first frame.
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class HunterPlayerController;

class AnimationEventHunterPlayer final : public engine::Behaviour, public engine::AnimationEventReceiver {
  ENGINE_COMPONENT(game::AnimationEventHunterPlayer)

  void RegisterAnimationEvents(engine::AnimationEvents& events) override;

 protected:
  void Start() override;

 private:
  engine::Ref<HunterPlayerController> _hunterPlayerController;
};

}  // namespace game
