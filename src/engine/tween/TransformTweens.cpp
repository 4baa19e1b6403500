/*
 * Builds move, scale and rotate tweens for a Transform from getter and setter lambdas over its
 * world or local state, and hands them to Tweens, which plays them. The one-axis moves go through
 * MoveAxis and the rotations through Rotate, where a flag picks the space; the other shortcuts
 * write their lambdas on the spot. Each call returns the handle at once, for settings to be
 * chained before the first step.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// The getters and setters hold the transform by pointer: a tween touches its
// target only while the target lives.
TweenHandle MoveAxis(Transform& transform, int axis, float endValue, float duration, bool local) {
  Transform* t = &transform;
  // Copied into both lambdas below, so that the getter and the setter work in the same space.
  auto read = [t, local] { return local ? t->localPosition() : t->position(); };
  return Tweens::To<float>(
      transform, [read, axis] { return read()[axis]; },
      [t, read, axis, local](float value) {
        // With axis 1 and value 5, a current position of (1, 2, 3) becomes (1, 5, 3).
        glm::vec3 position = read();
        position[axis] = value;
        if (local)
          t->SetLocalPosition(position);
        else
          t->SetPosition(position);
      },
      endValue, duration);
}

TweenHandle Rotate(Transform& transform, glm::vec3 endEulerAngles, float duration, RotateMode mode, bool local) {
  Transform* t = &transform;
  // Stays empty for FastBeyond360, so no wrapping is asked for and 0 to 720 remains a change of
  // 720 degrees.
  ValueTween<glm::vec3>::ChangeFunction change;
  if (mode == RotateMode::Fast)
    change = [](const glm::vec3& start, const glm::vec3& end) {
      // Each axis wraps on its own: from 350 to 10 degrees the change is 20, not -340.
      return glm::vec3(math::DeltaAngle(start.x, end.x), math::DeltaAngle(start.y, end.y),
                       math::DeltaAngle(start.z, end.z));
    };
  // Made here rather than through Tweens::To in order to pass the change function; the transform's
  // id makes it the target.
  return Tweens::Play(std::make_shared<ValueTween<glm::vec3>>(
      transform.id(), [t, local] { return local ? t->localEulerAngles() : t->eulerAngles(); },
      [t, local](const glm::vec3& euler) {
        // The angles are what is interpolated; each step turns them into a rotation afresh.
        // Blending two rotations instead would lose full turns.
        if (local)
          t->SetLocalRotation(math::Euler(euler));
        else
          t->SetRotation(math::Euler(euler));
      },
      endEulerAngles, duration, std::move(change)));
}

}  // namespace

TweenHandle DOScale(Transform& transform, glm::vec3 endValue, float duration) {
  Transform* t = &transform;
  return Tweens::To<glm::vec3>(
      transform, [t] { return t->localScale(); }, [t](const glm::vec3& s) { t->SetLocalScale(s); }, endValue, duration);
}

TweenHandle DOScale(Transform& transform, float endValue, float duration) {
  // The one-argument glm::vec3 constructor puts the value in all three components.
  return DOScale(transform, glm::vec3(endValue), duration);
}

TweenHandle DOMove(Transform& transform, glm::vec3 endValue, float duration) {
  Transform* t = &transform;
  return Tweens::To<glm::vec3>(
      transform, [t] { return t->position(); }, [t](const glm::vec3& p) { t->SetPosition(p); }, endValue, duration);
}

TweenHandle DOLocalMove(Transform& transform, glm::vec3 endValue, float duration) {
  Transform* t = &transform;
  return Tweens::To<glm::vec3>(
      transform, [t] { return t->localPosition(); }, [t](const glm::vec3& p) { t->SetLocalPosition(p); }, endValue,
      duration);
}

// The axis numbers 0, 1 and 2 index x, y and z of a glm::vec3.
TweenHandle DOMoveX(Transform& transform, float endValue, float duration) {
  return MoveAxis(transform, 0, endValue, duration, false);
}
TweenHandle DOMoveY(Transform& transform, float endValue, float duration) {
  return MoveAxis(transform, 1, endValue, duration, false);
}
TweenHandle DOMoveZ(Transform& transform, float endValue, float duration) {
  return MoveAxis(transform, 2, endValue, duration, false);
}
TweenHandle DOLocalMoveX(Transform& transform, float endValue, float duration) {
  return MoveAxis(transform, 0, endValue, duration, true);
}
TweenHandle DOLocalMoveY(Transform& transform, float endValue, float duration) {
  return MoveAxis(transform, 1, endValue, duration, true);
}
TweenHandle DOLocalMoveZ(Transform& transform, float endValue, float duration) {
  return MoveAxis(transform, 2, endValue, duration, true);
}

TweenHandle DORotate(Transform& transform, glm::vec3 endEulerAngles, float duration, RotateMode mode) {
  return Rotate(transform, endEulerAngles, duration, mode, false);
}

TweenHandle DOLocalRotate(Transform& transform, glm::vec3 endEulerAngles, float duration, RotateMode mode) {
  return Rotate(transform, endEulerAngles, duration, mode, true);
}

}  // namespace engine
