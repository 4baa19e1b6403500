#pragma once
// Parabola: a ballistic flight from a start to an end point at a given launch
// speed. Plot solves for the launch angle (the flatter or the steeper of the
// two) and throws std::runtime_error "No valid solution for parabola" when
// the speed cannot reach the end, or when the end lies straight above or
// below the start. The flight always falls straight down (-Y) with the
// gravity's magnitude.
#include <glm/glm.hpp>

namespace game {

class Parabola {
 public:
  // Returns the flight time in seconds.
  float Plot(glm::vec3 startPos, glm::vec3 endPos, float speed, glm::vec3 gravity, bool shortest);

  glm::vec3 GetPosition(float t) const;
  // The unit direction of flight at t; zero when the velocity vanishes.
  glm::vec3 GetDirection(float t) const;
  glm::vec3 GetStartVelocity() const { return startVel; }

  // Farthest reach on flat ground, and with the end yDiff above the start.
  static float GetMaxDistance(float speed, float gravity);
  static float GetMaxDistance(float speed, float yDiff, float gravity);

  glm::vec3 start{0}, end{0}, startVel{0}, acceleration{0};
};

}  // namespace game
