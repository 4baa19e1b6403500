#pragma once
// Graphic: something a canvas draws in its object's RectTransform (an Image
// or a Text), and what the pointer hits. A graphic is drawn while it is
// enabled, its object is active and a canvas above it is drawn (see Canvas);
// without a RectTransform on its object it is neither drawn nor hit.
// raycastTarget graphics take the touches that land on them, even fully
// transparent ones (that is how blockers and touch areas are made).
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

class Graphic : public Behaviour {
 public:
  // RGBA, 0..1 each.
  glm::vec4 color() const { return m_color; }
  void SetColor(glm::vec4 color) { m_color = color; }
  void SetAlpha(float alpha) { m_color.a = alpha; }

  bool raycastTarget() const { return m_raycastTarget; }
  void SetRaycastTarget(bool target) { m_raycastTarget = target; }

  // The object's RectTransform, or nullptr.
  RectTransform* rectTransform() const;

 protected:
  explicit Graphic(glm::vec4 color) : m_color(color) {}

 private:
  glm::vec4 m_color;
  bool m_raycastTarget = true;
};

}  // namespace engine
