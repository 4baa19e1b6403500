#pragma once
// Tween shortcuts bound to a Transform, which is their target: they end with
// it, and Tweens::Kill(transform) stops them. Start values are read from the
// transform at each tween's start-up; the one-axis moves re-read the other two
// axes at every step, so that other code may move them meanwhile.
#include <glm/glm.hpp>

#include "engine/tween/TweenHandle.h"

namespace engine {

class Transform;

// How a rotation tween goes from the current Euler angles to the end ones.
enum class RotateMode {
  Fast,           // the shortest way on each axis, never beyond 180 degrees
  FastBeyond360,  // the end angles as given: (0, 720, 0) from 0 is two full turns
};

TweenHandle DOScale(Transform& transform, glm::vec3 endValue, float duration);
TweenHandle DOScale(Transform& transform, float endValue, float duration);  // uniform

TweenHandle DOMove(Transform& transform, glm::vec3 endValue, float duration);
TweenHandle DOMoveX(Transform& transform, float endValue, float duration);
TweenHandle DOMoveY(Transform& transform, float endValue, float duration);
TweenHandle DOMoveZ(Transform& transform, float endValue, float duration);
TweenHandle DOLocalMove(Transform& transform, glm::vec3 endValue, float duration);
TweenHandle DOLocalMoveX(Transform& transform, float endValue, float duration);
TweenHandle DOLocalMoveY(Transform& transform, float endValue, float duration);
TweenHandle DOLocalMoveZ(Transform& transform, float endValue, float duration);

// Euler degrees (see engine/core/Math.h), interpolated per axis.
TweenHandle DORotate(Transform& transform, glm::vec3 endEulerAngles, float duration,
                     RotateMode mode = RotateMode::Fast);
TweenHandle DOLocalRotate(Transform& transform, glm::vec3 endEulerAngles, float duration,
                          RotateMode mode = RotateMode::Fast);

}  // namespace engine
