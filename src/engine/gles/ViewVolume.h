#pragma once
// ViewVolume: the part of the world a view-projection matrix shows (clip
// space -w..w on every axis), for leaving out what cannot be seen. Both
// questions err on the side of seeing: a box that grazes the volume touches it.
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Bounds.h"

namespace engine {

class ViewVolume {
 public:
  explicit ViewVolume(const glm::mat4& viewProjection);

  // False only when the box lies wholly outside one of the six planes.
  bool Touches(const Bounds& box) const;
  // The corners of the part of the box inside the volume, edge crossings
  // included, so that they span it, into corners (replacing what it held);
  // empty when the two do not meet.
  void CornersWithin(const Bounds& box, std::vector<glm::vec3>& corners) const;

 private:
  bool Inside(glm::vec3 point) const;

  std::array<glm::vec4, 6> m_planes;   // world units; inside: dot(plane, (p, 1)) >= 0
  std::array<glm::vec3, 8> m_corners;  // corner i: x, y, z at +1 where bits 0, 1, 2 of i are set
};

}  // namespace engine
