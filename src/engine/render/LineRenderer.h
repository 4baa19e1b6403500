#pragma once
// LineRenderer: a polyline through its positions, drawn with one width and
// one colour (the guide line to a hiding place). Positions are world points,
// or points in the object's space with useWorldSpace off.
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
  ENGINE_COMPONENT(engine::LineRenderer)

  int positionCount() const { return static_cast<int>(m_positions.size()); }
  // New points start at the origin; a smaller count drops the last points.
  void SetPositionCount(int count);
  // Throws for an index outside 0..positionCount-1.
  glm::vec3 GetPosition(int index) const;
  void SetPosition(int index, glm::vec3 position);
  const std::vector<glm::vec3>& positions() const { return m_positions; }
  void SetPositions(std::vector<glm::vec3> positions) { m_positions = std::move(positions); }

  float width() const { return m_width; }
  void SetWidth(float width) { m_width = width; }
  glm::vec4 color() const { return m_color; }
  void SetColor(glm::vec4 color) { m_color = color; }
  bool useWorldSpace() const { return m_useWorldSpace; }
  void SetUseWorldSpace(bool world) { m_useWorldSpace = world; }

  // Around the points, grown by half the width.
  Bounds localBounds() const override;
  Bounds bounds() const override;

 private:
  void CheckIndex(int index) const;
  Bounds PointBounds() const;

  std::vector<glm::vec3> m_positions;
  float m_width = 0.1f;
  glm::vec4 m_color{1, 1, 1, 1};
  bool m_useWorldSpace = true;
};

}  // namespace engine
