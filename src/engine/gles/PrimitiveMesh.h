#pragma once
// PrimitiveMesh: the flat-shaded, low-poly meshes of the primitive shapes.
// Each is built once per key as a unit mesh that fills the box -0.5..0.5 (a
// plane: the square at y = 0, facing up) and is stretched to the MeshRef's
// size by the model matrix. Capsules keep round ends, so their mesh depends on
// the height to diameter ratio, which is part of the key (in steps of 0.05).
// Triangles are listed vertex by vertex, each vertex carrying its face's
// normal; the vertices of a triangle turn counter-clockwise around it (the
// right-hand rule gives the outward normal).
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/MeshRef.h"

namespace engine {

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
};

struct PrimitiveKey {
  MeshShape shape = MeshShape::Box;
  int capsuleRatio = 0;  // height / diameter in twentieths; 0 for other shapes
  friend auto operator<=>(const PrimitiveKey&, const PrimitiveKey&) = default;
};

// Throws for a Custom mesh, which is not a primitive.
PrimitiveKey PrimitiveKeyFor(const MeshRef& mesh);
std::vector<MeshVertex> BuildPrimitive(const PrimitiveKey& key);

}  // namespace engine
