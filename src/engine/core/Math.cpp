/*
 * Builds rotations with glm and reads them back as Euler angles, and adds small helpers for
 * stepping and angles. EulerAngles undoes the product order of Euler, so the two must change
 * together. Degenerate input is mostly caught by small thresholds before a division or
 * normalisation.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

// axis may have any length but zero, as it is normalised here.
glm::quat AngleAxis(float degrees, glm::vec3 axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

glm::quat Euler(glm::vec3 d) { return AngleAxis(d.y, kUp) * AngleAxis(d.x, kRight) * AngleAxis(d.z, kForward); }

glm::vec3 EulerAngles(const glm::quat& rotation) {
  // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
  const glm::mat3 r = glm::mat3_cast(glm::normalize(rotation));
  const float sinX = std::clamp(-r[2][1], -1.f, 1.f);
  float x = std::asin(sinX), y, z;
  // Beyond about 89.2 degrees of pitch cos x nears zero, and both atan2 calls would work on
  // rounding noise.
  if (std::abs(sinX) < 0.9999f) {
    y = std::atan2(r[2][0], r[2][2]);
    z = std::atan2(r[0][1], r[1][1]);
  } else {  // looking straight up or down: put all of the turn into y
    y = std::atan2(-r[0][2], r[0][0]);
    z = 0;
  }
  auto wrap = [](float radians) {
    float degrees = std::fmod(glm::degrees(radians), 360.f);
    if (degrees < 0) degrees += 360.f;
    // Noise just below a full turn reads as 0; -90 becomes 270.
    return degrees >= 359.9999f ? 0.f : degrees;
  };
  return {wrap(x), wrap(y), wrap(z)};
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
  if (glm::dot(forward, forward) < 1e-12f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 z = glm::normalize(forward);
  glm::vec3 x = glm::cross(up, z);
  // up is parallel to forward or zero, so another axis stands in: kUp, or kForward when forward is
  // itself nearly vertical.
  if (glm::dot(x, x) < 1e-12f) x = glm::cross(std::abs(z.y) < 0.99f ? kUp : kForward, z);
  x = glm::normalize(x);
  const glm::vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

float MoveTowards(float current, float target, float maxDelta) {
  // Landing on target prevents overshoot: from 2 to 10 by 3 goes 5, 8, 10.
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistance) {
  const glm::vec3 delta = target - current;
  const float distance = glm::length(delta);
  if (distance <= maxDistance || distance < 1e-9f) return target;
  return current + delta / distance * maxDistance;
}

float Angle(glm::vec3 from, glm::vec3 to) {
  const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denominator < 1e-15f) return 0;
  return glm::degrees(std::acos(std::clamp(glm::dot(from, to) / denominator, -1.f, 1.f)));
}

float Repeat(float t, float length) { return std::clamp(t - std::floor(t / length) * length, 0.f, length); }

float DeltaAngle(float current, float target) {
  // From 10 to 350 the difference 340 becomes -20; an exact half turn stays +180.
  float delta = Repeat(target - current, 360.f);
  if (delta > 180.f) delta -= 360.f;
  return delta;
}

}  // namespace engine::math
