#pragma once
// Time: the frame clock of the running world, read the way the game reads it.
// Inside FixedUpdate and the fixed step, deltaTime is the fixed step.
#include "engine/core/Runtime.h"

namespace engine {

struct Time {
  static float deltaTime() { return static_cast<float>(Runtime::Current().deltaTime()); }
  static float fixedDeltaTime() { return static_cast<float>(Runtime::Current().fixedDeltaTime()); }
  static float time() { return static_cast<float>(Runtime::Current().time()); }
  static double timeAsDouble() { return Runtime::Current().time(); }
  static float fixedTime() { return static_cast<float>(Runtime::Current().fixedTime()); }
  static float realtimeSinceStartup() { return static_cast<float>(Runtime::Current().realtimeSinceStartup()); }
  static uint64_t frameCount() { return Runtime::Current().frameCount(); }
  static int targetFrameRate() { return Runtime::Current().targetFrameRate(); }
  static void SetTargetFrameRate(int fps) { Runtime::Current().SetTargetFrameRate(fps); }
};

}  // namespace engine
