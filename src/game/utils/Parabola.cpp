/*
 * Finds the launch velocity that carries a body from one point to another under gravity, then
 * evaluates that flight at a given time. Plot fills the fields that GetPosition and GetDirection
 * read, so it has to succeed before they are used.
 */
#include "game/utils/Parabola.h"

#include <cmath>
#include <stdexcept>

namespace game {
namespace {

constexpr float kEpsilon = 1e-5f;

glm::vec3 NormalizedOrZero(glm::vec3 v) {
  const float length = glm::length(v);
  return length > kEpsilon ? v / length : glm::vec3(0);
}

}  // namespace

float Parabola::Plot(glm::vec3 startPos, glm::vec3 endPos, float speed, glm::vec3 gravity, bool shortest) {
  const float g = glm::length(gravity);
  const glm::vec3 down = NormalizedOrZero(gravity);
  const glm::vec3 d = endPos - startPos;
  const glm::vec3 horizontal = d - down * glm::dot(d, down);
  const float x = glm::length(horizontal);
  const float y = -glm::dot(d, down);  // the rise against gravity
  start = startPos;
  end = endPos;

  // The solution divides by g and by x: without either there is no arc.
  if (g <= kEpsilon || x <= kEpsilon)
    throw std::runtime_error(
        "No valid solution for parabola (no gravity, or the end is straight above or below the start)");
  const float speed2 = speed * speed;
  // k is the discriminant of the quadratic for tan(theta), whose roots are q - root and q + root.
  // Speed 10, g 10, x 6 and y 0 give k = 1.78 and slopes of 1/3 and 3; at x 10, k is 0 and both
  // roots meet at 45 degrees.
  const float k = speed2 * (speed2 - 2 * g * y) / (g * g * x * x) - 1;
  if (k < 0) throw std::runtime_error("No valid solution for parabola");
  const float q = speed2 / (g * x);
  const float root = std::sqrt(k);
  const float theta = shortest ? std::atan(q - root) : std::atan(q + root);

  acceleration = glm::vec3(0, -g, 0);
  startVel = horizontal / x * (speed * std::cos(theta)) + glm::vec3(0, 1, 0) * (speed * std::sin(theta));
  return x / (speed * std::cos(theta));
}

glm::vec3 Parabola::GetPosition(float t) const { return start + startVel * t + 0.5f * acceleration * (t * t); }

glm::vec3 Parabola::GetDirection(float t) const { return NormalizedOrZero(startVel + acceleration * t); }

float Parabola::GetMaxDistance(float speed, float gravity) { return speed * speed / gravity; }

// The x at which k in Plot becomes 0, so speed * speed must be at least 2 * gravity * yDiff. Speed
// 10, gravity 10 and yDiff 1.8 give 8.
float Parabola::GetMaxDistance(float speed, float yDiff, float gravity) {
  return std::sqrt(speed * speed - 2 * gravity * yDiff) * speed / gravity;
}

}  // namespace game
