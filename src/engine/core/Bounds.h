#pragma once
// Bounds: an axis-aligned box, by centre and half size (colliders, renderers).
#include <glm/glm.hpp>

namespace engine {

struct Bounds {
  glm::vec3 center{0, 0, 0};
  glm::vec3 extents{0, 0, 0};  // half the size

  glm::vec3 size() const { return extents * 2.0f; }
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  // Faces included.
  bool Contains(glm::vec3 point) const {
    return glm::all(glm::lessThanEqual(min(), point)) && glm::all(glm::lessThanEqual(point, max()));
  }
  // The box that holds these bounds transformed by an affine matrix.
  Bounds Transformed(const glm::mat4& matrix) const {
    const glm::mat3 linear(matrix);
    const glm::mat3 absolute(glm::abs(linear[0]), glm::abs(linear[1]), glm::abs(linear[2]));
    return {glm::vec3(matrix * glm::vec4(center, 1)), absolute * extents};
  }
  static Bounds FromMinMax(glm::vec3 min, glm::vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
  friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
