#pragma once
// FovCone: the fan a hunter's field of view draws on the floor: a flat sector
// in its object's XZ plane, from the object's origin out to range, angle
// degrees wide around +Z, in a colour (its alpha is the fan's opacity at the
// centre; it fades towards the rim). The renderer fills the fan from the
// origin to the arc's segments + 1 points (ArcPoint).
#include <algorithm>
#include <cmath>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"

namespace engine {

class FovCone final : public Behaviour {
  ENGINE_COMPONENT(engine::FovCone)

  FovCone(float angle = 60, float range = 5, glm::vec4 color = {1, 0.85f, 0.3f, 0.45f})
      : m_angle(std::clamp(angle, 0.0f, 360.0f)), m_range(std::max(range, 0.0f)), m_color(color) {}

  float angle() const { return m_angle; }
  void SetAngle(float degrees) { m_angle = std::clamp(degrees, 0.0f, 360.0f); }
  float range() const { return m_range; }
  void SetRange(float range) { m_range = std::max(range, 0.0f); }
  glm::vec4 color() const { return m_color; }
  void SetColor(glm::vec4 color) { m_color = color; }
  // Arc segments; at least 1.
  int segments() const { return m_segments; }
  void SetSegments(int segments) { m_segments = std::max(segments, 1); }

  // Point i (0 to segments) of the arc, from left to right.
  glm::vec3 ArcPoint(int i) const {
    const float half = m_angle * 0.5f * 3.14159265358979f / 180;
    const float a = -half + 2 * half * static_cast<float>(i) / static_cast<float>(m_segments);
    return {m_range * std::sin(a), 0, m_range * std::cos(a)};
  }

 private:
  float m_angle;
  float m_range;
  glm::vec4 m_color;
  int m_segments = 24;
};

}  // namespace engine
