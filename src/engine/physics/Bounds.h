#pragma once
// Bounds: an axis-aligned box in world space, given by its centre and half size.
#include <glm/glm.hpp>

namespace engine {

struct Bounds {
  glm::vec3 center{0};
  glm::vec3 extents{0};  // half the size

  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  glm::vec3 size() const { return extents * 2.0f; }
  // Points on the faces count as inside.
  bool Contains(glm::vec3 point) const {
    return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
  }
};

}  // namespace engine
