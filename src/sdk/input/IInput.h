#pragma once
// IInput: the player's steering as streams that tick on physics steps. Each
// read of a property describes a new stream; subscribing starts its sampling
// and disposing the subscription stops it. The streams may outlive the
// object that made them.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/rx/Stream.h"

namespace sdk {

class IInput {
 public:
  virtual ~IInput() = default;
  // World-space move directions, (horizontal, 0, vertical) of the stick.
  virtual engine::Stream<glm::vec3> MoveStream() const = 0;
  // The stick's two-dimensional direction, for turning a view.
  virtual engine::Stream<glm::vec2> RotateStream() const = 0;
  // True on each step the stick rests while the player may run.
  virtual engine::Stream<bool> DontHasJoystickInput() const = 0;
};

}  // namespace sdk
