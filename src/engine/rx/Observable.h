#pragma once
// Observable: the frame-driven sources. Each subscription counts its own
// values 0, 1, 2, ... and never ends on its own: dispose it (or AddTo an object).
// - EveryUpdate(): once per frame, after Update (in the frame's Tweens phase,
//   before routines waiting on frames), from the frame after the subscription on.
// - EveryFixedUpdate(): once per fixed step (in the FixedStep phase), from the
//   first fixed step that begins after the subscription on.
// Subscribing needs a running Runtime; the sources belong to it.
#include <cstdint>

#include "engine/rx/Stream.h"

namespace engine {

struct Observable {
  static Stream<int64_t> EveryUpdate();
  static Stream<int64_t> EveryFixedUpdate();
};

}  // namespace engine
