/*
 * Turns each value of the rotate stream into a yaw and pitch step on the object's transform, after
 * notifying the round if there is one.
 */
#include "game/skills/RotateAroundSkillBehavior.h"

#include <algorithm>

#include "sdk/input/IInput.h"

namespace game {

void RotateAroundSkillBehavior::SetInput(sdk::IInput* input) {
  if (!input) return;
  input->RotateStream()
      .Subscribe([this](const glm::vec2& direction) {
        if (ISeekRound* round = _round.Get()) round->FireSeekWhenFirstInput();
        OnRotateAround(direction);
      })
      .AddTo(_disposables);
}

// With limits -45 and 60: -10 is read as 350 and stays, 300 rises to 315, 90 falls to 60.
float RotateAroundSkillBehavior::ClampAngle(float angle, float from, float to) {
  if (angle < 0) angle += 360;
  if (angle > 180) return std::max(angle, from + 360);
  return std::min(angle, to);
}

void RotateAroundSkillBehavior::OnRotateAround(glm::vec2 direction) {
  const float length = glm::length(direction);
  const glm::vec2 v = length > 0.00001f ? direction / length : glm::vec2(0);
  const glm::vec3 euler = transform().eulerAngles();
  transform().SetEulerAngles({euler.x + v.y * _speed, euler.y + v.x * _speed, 0});
  // Read back because the raw sum can pass 360 (358 + 5 = 363), which ClampAngle does not wrap.
  const glm::vec3 turned = transform().eulerAngles();
  transform().SetEulerAngles({ClampAngle(turned.x, MIN_Y_ROTATION, MAX_Y_ROTATION), turned.y, turned.z});
}

}  // namespace game
