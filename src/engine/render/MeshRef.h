#pragma once
// MeshRef: which mesh a renderer draws. The renderer builds the primitive
// shapes itself (flat-shaded, low poly); a Custom mesh is one made elsewhere
// and found by name. size is the shape's bounding box in local units (a
// sphere's diameter on each axis, a capsule's height on y...), centred on
// center, so the local bounds are known without the vertices.
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Bounds.h"

namespace engine {

enum class MeshShape { Box, Sphere, Capsule, Cylinder, Cone, Wedge, Plane, Custom };

struct MeshRef {
  MeshShape shape = MeshShape::Box;
  glm::vec3 size{1, 1, 1};
  glm::vec3 center{0, 0, 0};
  std::string name;  // names a Custom mesh

  Bounds bounds() const { return {center, size * 0.5f}; }
  friend bool operator==(const MeshRef&, const MeshRef&) = default;
};

}  // namespace engine
