#pragma once
// NeedleAnimation: the reward needle's plain swing. TurnOnAnimation turns its
// object by -90 degrees about the forward axis over NEEDLE_LOOP_DURATION,
// linear, forth and back for ever. The win panels drive their needle sector
// by sector instead, over the same loop duration.
#include "engine/core/Behaviour.h"

namespace game {

class NeedleAnimation final : public engine::Behaviour {
  ENGINE_COMPONENT(game::NeedleAnimation)

  // Seconds of one sweep across the dial.
  static constexpr float NEEDLE_LOOP_DURATION = 0.65f;

  void TurnOnAnimation();
};

}  // namespace game
