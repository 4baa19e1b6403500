#pragma once
// SpringProperties: the launch values of a spring pad, authored on the
// spring's model and read by the jump when a runner touches the pad.
#include "engine/core/Behaviour.h"

namespace game {

class SpringProperties final : public engine::Behaviour {
  ENGINE_COMPONENT(game::SpringProperties)

  static constexpr float kDefaultJump = 13;

  SpringProperties() = default;
  SpringProperties(float jumpG, float jumpS) : jumpGravity(jumpG), jumpSpeed(jumpS) {}

  float jumpGravity = kDefaultJump;  // downward acceleration of the flight, m/s²
  float jumpSpeed = kDefaultJump;    // launch speed, m/s
};

}  // namespace game
