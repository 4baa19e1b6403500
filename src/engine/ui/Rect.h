#pragma once
// Rect: an axis-aligned rectangle in canvas units (x to the right, y down).
#include <glm/vec2.hpp>

namespace engine {

struct Rect {
  glm::vec2 min{0, 0};
  glm::vec2 max{0, 0};

  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  glm::vec2 size() const { return max - min; }
  glm::vec2 center() const { return (min + max) * 0.5f; }
  // Edges included.
  bool Contains(glm::vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
