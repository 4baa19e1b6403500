// Primitive meshes: closed low-poly shapes in the unit box with outward faces.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/gles/PrimitiveMesh.h"

namespace {

using engine::MeshShape;

// The size goes into the primitive's key, while the triangle limits are inclusive; equal limits
// demand an exact count.
struct ShapeCase {
  MeshShape shape;
  glm::vec3 size;
  int minTriangles, maxTriangles;
};

class PrimitiveMeshTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(PrimitiveMeshTest, FillsTheUnitBoxWithOutwardFlatFaces) {
  const ShapeCase& c = GetParam();
  const auto vertices = engine::BuildPrimitive(engine::PrimitiveKeyFor({c.shape, c.size}));
  // Fatal on failure, because the loop below reads three vertices at a time and would run past the
  // end of an incomplete triangle.
  ASSERT_EQ(vertices.size() % 3, 0u);
  const int triangles = static_cast<int>(vertices.size() / 3);
  EXPECT_GE(triangles, c.minTriangles);
  EXPECT_LE(triangles, c.maxTriangles);

  // Start beyond any expected coordinate, so the first triangle replaces both bounds.
  glm::vec3 low(1e9f), high(-1e9f), sum(0);
  for (std::size_t i = 0; i < vertices.size(); i += 3) {
    const glm::vec3 a = vertices[i].position, b = vertices[i + 1].position, d = vertices[i + 2].position;
    const glm::vec3 normal = vertices[i].normal;
    EXPECT_NEAR(glm::length(normal), 1, 1e-4f);
    EXPECT_EQ(normal, vertices[i + 1].normal);  // flat shaded
    // The cross product points to the side from which the corners run counter-clockwise; a
    // positive dot product means that the winding agrees with the stored normal.
    EXPECT_GT(glm::dot(glm::cross(b - a, d - a), normal), 0) << "triangle " << i / 3 << " turns the wrong way";
    for (const glm::vec3& p : {a, b, d}) low = glm::min(low, p), high = glm::max(high, p);
    sum += glm::cross(b - a, d - a);  // a closed surface's area vectors cancel
  }
  // A plane lies at height 0 and is an open surface, so it has no vertical extent and its area
  // vectors do not cancel.
  const bool flat = c.shape == MeshShape::Plane;
  EXPECT_NEAR(low.x, -0.5f, 1e-3f);
  EXPECT_NEAR(high.x, 0.5f, 1e-3f);
  EXPECT_NEAR(low.y, flat ? 0 : -0.5f, 1e-3f);
  EXPECT_NEAR(high.y, flat ? 0 : 0.5f, 1e-3f);
  EXPECT_NEAR(high.z, 0.5f, 1e-3f);
  if (!flat) {
    EXPECT_LT(glm::length(sum), 1e-3f) << "the mesh has a hole";
  }
}

// The exact counts follow from the faces: a box has 6 quads, so 12 triangles, and a wedge has 2
// triangular ends and 3 quads, so 2 + 6 = 8. Round shapes get a range. Sizes differ from 1 on
// purpose in several rows, yet the mesh must still fill the unit box.
INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMeshTest,
                         testing::Values(ShapeCase{MeshShape::Box, {2, 1, 3}, 12, 12},
                                         ShapeCase{MeshShape::Plane, {4, 0, 4}, 2, 2},
                                         ShapeCase{MeshShape::Sphere, {1, 1, 1}, 60, 200},
                                         ShapeCase{MeshShape::Capsule, {0.7f, 1.3f, 0.7f}, 60, 300},
                                         ShapeCase{MeshShape::Cylinder, {1, 2, 1}, 32, 80},
                                         ShapeCase{MeshShape::Cone, {1, 1, 1}, 16, 40},
                                         ShapeCase{MeshShape::Wedge, {1, 1, 2}, 8, 8}));

TEST(PrimitiveKeyTest, OnlyCapsulesDependOnTheirProportionsAndCustomMeshesAreNoPrimitive) {
  EXPECT_EQ(engine::PrimitiveKeyFor({MeshShape::Box, {1, 2, 3}}), engine::PrimitiveKeyFor({MeshShape::Box, {5, 5, 5}}));
  // Both capsules are twice as high as wide and share a key; the one below, three times as high,
  // needs another mesh.
  EXPECT_EQ(engine::PrimitiveKeyFor({MeshShape::Capsule, {1, 2, 1}}),
            engine::PrimitiveKeyFor({MeshShape::Capsule, {2, 4, 2}}));
  EXPECT_NE(engine::PrimitiveKeyFor({MeshShape::Capsule, {1, 2, 1}}),
            engine::PrimitiveKeyFor({MeshShape::Capsule, {1, 3, 1}}));
  EXPECT_THROW(engine::PrimitiveKeyFor({MeshShape::Custom, {1, 1, 1}, {}, "Teapot"}), std::invalid_argument);
}

}  // namespace
