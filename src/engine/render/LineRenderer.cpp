/*
 * Stores the polyline's points and derives its boxes from them. The points are in world or object
 * space depending on one flag, so each bounds method transforms the shared point box only when its
 * own space differs.
 */
#include "engine/render/LineRenderer.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  // Checked before the cast, which would turn -1 into an enormous unsigned size.
  if (count < 0) throw std::invalid_argument("LineRenderer on '" + gameObject().name() + "': negative position count");
  m_positions.resize(static_cast<std::size_t>(count), glm::vec3(0));
}

glm::vec3 LineRenderer::GetPosition(int index) const {
  CheckIndex(index);
  return m_positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, glm::vec3 position) {
  CheckIndex(index);
  m_positions[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::CheckIndex(int index) const {
  if (index < 0 || index >= positionCount())
    throw std::out_of_range("LineRenderer on '" + gameObject().name() + "': position " + std::to_string(index) +
                            " of " + std::to_string(positionCount()));
}

Bounds LineRenderer::PointBounds() const {
  if (m_positions.empty()) return {};
  // Starts from the first point and not from zero, so the origin is not pulled into the box of a
  // distant line.
  glm::vec3 min = m_positions.front(), max = min;
  for (glm::vec3 p : m_positions) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  Bounds box = Bounds::FromMinMax(min, max);
  // Extents reach from the centre to each side, so a width of 0.1 adds 0.05 all round. A straight
  // line along one axis thus still has thickness.
  box.extents += glm::vec3(m_width * 0.5f);
  return box;
}

Bounds LineRenderer::localBounds() const {
  // The width is added before the transform, so the object's scale affects it along with the
  // points.
  return m_useWorldSpace ? PointBounds().Transformed(transform().worldToLocalMatrix()) : PointBounds();
}

Bounds LineRenderer::bounds() const {
  return m_useWorldSpace ? PointBounds() : PointBounds().Transformed(transform().localToWorldMatrix());
}

}  // namespace engine
