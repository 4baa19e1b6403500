/*
 * Turns the object a little further each frame, scaled by frame time so the speed does not depend
 * on frame rate.
 */
#include "game/rewards/ClaimRewardEffect.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void ClaimRewardEffect::Update() {
  engine::Transform& shine = transform();
  shine.SetLocalRotation(shine.localRotation() *
                         engine::math::AngleAxis(step * engine::Time::deltaTime(), engine::math::kForward));
}

}  // namespace game
