/*
 * Starts one endless tween on its own object.
 */
#include "game/rewards/NeedleAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void NeedleAnimation::TurnOnAnimation() {
  engine::Transform& needle = transform();
  // The target is the current angle plus the offset: from z = 90 it is 0, and Yoyo then returns to
  // 90.
  engine::DOLocalRotate(needle, needle.localEulerAngles() + glm::vec3(0, 0, -90), NEEDLE_LOOP_DURATION,
                        engine::RotateMode::FastBeyond360)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace game
