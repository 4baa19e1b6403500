#pragma once
// Light: the scene's sun, a directional light shining along its object's +Z.
// The renderer uses the first enabled one (a warm default from above when
// there is none) and casts soft shadows from it; shadowStrength is how dark
// they are (0: none, 1: no light at all in them).
#include <algorithm>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace engine {

class Light final : public Behaviour {
  ENGINE_COMPONENT(engine::Light)

  static constexpr glm::vec3 kDefaultColor{1.0f, 0.96f, 0.88f};
  static constexpr float kDefaultIntensity = 0.75f;
  static constexpr float kDefaultShadowStrength = 0.6f;

  glm::vec3 color() const { return m_color; }
  void SetColor(glm::vec3 color) { m_color = color; }
  float intensity() const { return m_intensity; }
  void SetIntensity(float intensity) { m_intensity = std::max(intensity, 0.0f); }
  bool shadows() const { return m_shadows; }
  void SetShadows(bool shadows) { m_shadows = shadows; }
  float shadowStrength() const { return m_shadowStrength; }
  void SetShadowStrength(float strength) { m_shadowStrength = std::clamp(strength, 0.0f, 1.0f); }

 private:
  glm::vec3 m_color = kDefaultColor;
  float m_intensity = kDefaultIntensity;
  bool m_shadows = true;
  float m_shadowStrength = kDefaultShadowStrength;
};

}  // namespace engine
