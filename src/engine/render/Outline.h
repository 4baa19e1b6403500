#pragma once
// Outline: a coloured edge drawn around the renderers of its object and its
// children (a hider's prop, the item in the hunter's sights). Mode says where
// the edge shows: everywhere (through walls too), only where the object is
// visible (not over a wall in front of it, faded with a see-through wall),
// or only where it is hidden. Disable the component to switch the
// edge off; a colour with alpha 0 draws nothing either.
//
// The renderers are gathered when the outline awakes and again on Refresh(),
// which a caller uses after changing the renderers under the object.
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Renderer;

enum class OutlineMode { All, VisibleOnly, HiddenOnly };

class Outline final : public Behaviour {
  ENGINE_COMPONENT(engine::Outline)

  explicit Outline(glm::vec4 color = {1, 1, 1, 1}, float width = 2) : m_color(color), m_width(width < 0 ? 0 : width) {}

  glm::vec4 color() const { return m_color; }
  void SetColor(glm::vec4 color) { m_color = color; }
  // In screen pixels at the reference canvas size; negative widths read as 0.
  float width() const { return m_width; }
  void SetWidth(float width) { m_width = width < 0 ? 0 : width; }
  OutlineMode mode() const { return m_mode; }
  void SetMode(OutlineMode mode) { m_mode = mode; }

  // As gathered: a handle reads as empty once its renderer is gone.
  const std::vector<Ref<Renderer>>& renderers() const { return m_renderers; }
  void Refresh();

 protected:
  void Awake() override { Refresh(); }

 private:
  glm::vec4 m_color;
  float m_width;
  OutlineMode m_mode = OutlineMode::All;
  std::vector<Ref<Renderer>> m_renderers;
};

}  // namespace engine
