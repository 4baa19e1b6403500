#pragma once
// ColliderTriangles: the surface of a box, sphere or capsule collider as
// world-space triangles wound outwards, for baking navigation meshes.
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Collider;

struct TriangleSoup {
  std::vector<glm::vec3> vertices;
  std::vector<int> triangles;  // three vertex indices each
};

void AppendColliderTriangles(const Collider& collider, TriangleSoup& out);

}  // namespace engine
