/*
 * Turns the elapsed fraction of a blend into the new shot's weight; EaseInOut maps 0.25 to 0.0625
 * * 2.5 = 0.15625.
 */
#include "engine/camera/CameraBlend.h"

#include <algorithm>

namespace engine {

float CameraBlend::Evaluate(float t) const {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (style) {
    case BlendStyle::Cut:
      return 1;
    case BlendStyle::Linear:
      return t;
    case BlendStyle::EaseInOut:
      return t * t * (3 - 2 * t);
  }
  return t;
}

}  // namespace engine
