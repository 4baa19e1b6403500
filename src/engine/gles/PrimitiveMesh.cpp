/*
 * Builds primitive meshes as flat lists of triangles. PrimitiveKeyFor reduces a MeshRef to the
 * little that changes its unit mesh, and BuildPrimitive picks the shape function for that key. The
 * shape functions only supply points, in whatever turning order is handy; Builder works out each
 * face's normal and fixes the order.
 */
#include "engine/gles/PrimitiveMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>

#include <glm/glm.hpp>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// For cylinders and cones; capsules set their own, lower count.
constexpr int kRoundSides = 16;

// Every primitive is convex (a plane faces up), so a triangle is turned to
// face away from a point inside the shape.
class Builder {
 public:
  explicit Builder(glm::vec3 inside = {0, 0, 0}, bool plane = false) : m_inside(inside), m_plane(plane) {}
  // The cross product's length is twice the triangle's area, and its direction follows the order
  // of the corners. When it points inwards, two corners are swapped and the normal negated
  // together, so that winding and normal keep agreeing.
  void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    glm::vec3 normal = glm::cross(b - a, c - a);
    const float area = glm::length(normal);
    // Drops triangles with coinciding corners, which have no normal; dividing by their length
    // would give NaN. Capsule relies on this when its body has no height.
    if (area < 1e-9f) return;
    normal /= area;
    // A plane passes through its own inside point, so the centroid test would give zero there; up
    // is used instead.
    const glm::vec3 outward = m_plane ? glm::vec3(0, 1, 0) : (a + b + c) / 3.0f - m_inside;
    if (glm::dot(normal, outward) < 0) {
      std::swap(b, c);
      normal = -normal;
    }
    m_vertices.insert(m_vertices.end(), {{a, normal}, {b, normal}, {c, normal}});
  }
  // The corners must follow the outline, either way round, since the quad is cut along a to c.
  void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  // Empties the builder, so call it last.
  std::vector<MeshVertex> Take() { return std::move(m_vertices); }

 private:
  glm::vec3 m_inside;
  bool m_plane;
  std::vector<MeshVertex> m_vertices;
};

// side may equal sides, which closes the ring at its starting point (to within rounding).
glm::vec3 Ring(int side, int sides, float radius, float y) {
  const float angle = 2 * kPi * static_cast<float>(side) / static_cast<float>(sides);
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

std::vector<MeshVertex> Box() {
  Builder b;
  const float h = 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.0f, 1.0f}) {
      std::array<glm::vec3, 4> corners;
      // The two other axes, taken cyclically: for axis 1 (y), u is 2 (z) and v is 0 (x).
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      const std::array<glm::vec2, 4> square{{{-h, -h}, {h, -h}, {h, h}, {-h, h}}};
      for (int i = 0; i < 4; ++i) {
        corners[i][axis] = sign * h;
        corners[i][u] = square[i].x;
        corners[i][v] = square[i].y;
      }
      b.Quad(corners[0], corners[1], corners[2], corners[3]);
    }
  }
  return b.Take();
}

std::vector<MeshVertex> Plane() {
  Builder b({0, 0, 0}, true);
  b.Quad({-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f});
  return b.Take();
}

// An icosahedron split once: 80 faces, round enough and still faceted.
std::vector<MeshVertex> Sphere() {
  // The golden ratio: the twelve points (0, ±1, ±t) and their rotations are an icosahedron's
  // corners.
  const float t = (1 + std::sqrt(5.0f)) / 2;
  std::vector<glm::vec3> points{{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
  const int faces[20][3] = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                            {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                            {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
  Builder b;
  auto onSphere = [](glm::vec3 p) { return glm::normalize(p) * 0.5f; };
  for (const auto& f : faces) {
    const glm::vec3 a = onSphere(points[f[0]]), c1 = onSphere(points[f[1]]), c2 = onSphere(points[f[2]]);
    // The sums need no halving, as onSphere discards the length and keeps only the direction of
    // the midpoint.
    const glm::vec3 ab = onSphere(a + c1), bc = onSphere(c1 + c2), ca = onSphere(c2 + a);
    // Three corner triangles and the middle one replace each face.
    b.Triangle(a, ab, ca);
    b.Triangle(ab, c1, bc);
    b.Triangle(ca, bc, c2);
    b.Triangle(ab, bc, ca);
  }
  return b.Take();
}

std::vector<MeshVertex> Cylinder() {
  Builder b;
  // Each step adds four triangles: two for the side and one for each cap, so 64 in all.
  for (int i = 0; i < kRoundSides; ++i) {
    const glm::vec3 a = Ring(i, kRoundSides, 0.5f, -0.5f), c = Ring(i + 1, kRoundSides, 0.5f, -0.5f);
    const glm::vec3 up{0, 1, 0};
    b.Quad(a, c, c + up, a + up);
    b.Triangle({0, 0.5f, 0}, a + up, c + up);
    b.Triangle({0, -0.5f, 0}, a, c);
  }
  return b.Take();
}

std::vector<MeshVertex> Cone() {
  Builder b;
  for (int i = 0; i < kRoundSides; ++i) {
    const glm::vec3 a = Ring(i, kRoundSides, 0.5f, -0.5f), c = Ring(i + 1, kRoundSides, 0.5f, -0.5f);
    b.Triangle({0, 0.5f, 0}, a, c);
    b.Triangle({0, -0.5f, 0}, a, c);
  }
  return b.Take();
}

// A ramp: full height at the back (-z), sloping down to the front edge.
std::vector<MeshVertex> Wedge() {
  const float h = 0.5f;
  // The origin lies on the slope itself, where the outward test would give zero and leave the
  // slope's facing to chance. The mean of the section's corners in y and z, (-h, -h), (-h, h) and
  // (h, -h), is (-h/3, -h/3), well inside.
  Builder b({0, -h / 3, -h / 3});  // the centroid of the cross-section
  const glm::vec3 bl{-h, -h, -h}, br{h, -h, -h}, fl{-h, -h, h}, fr{h, -h, h}, tl{-h, h, -h}, tr{h, h, -h};
  b.Quad(bl, br, fr, fl);  // bottom
  b.Quad(bl, br, tr, tl);  // back
  b.Quad(tl, tr, fr, fl);  // slope
  b.Triangle(bl, tl, fl);
  b.Triangle(br, tr, fr);
  return b.Take();
}

// Round ends of radius 0.5 on a body of height ratio - 1, squeezed back into
// the unit box on y (the model matrix stretches it to the real height).
std::vector<MeshVertex> Capsule(int ratioSteps) {
  // The height in diameters, at least 1. For 50 steps it is 2.5: the body spans y -0.75 to 0.75,
  // the poles reach ±1.25, and dividing by 2.5 brings them to ±0.5.
  const float height = std::max(1.0f, static_cast<float>(ratioSteps) / 20.0f);
  const int sides = 12, rings = 3;
  auto point = [&](int side, int ring, float sign) {
    const float polar = (kPi / 2) * static_cast<float>(ring) / rings;  // 0 at the equator
    const float r = 0.5f * std::cos(polar);
    return Ring(side, sides, r, sign * ((height - 1) / 2 + 0.5f * std::sin(polar)));
  };
  std::vector<glm::vec3> triangles;
  auto tri = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c) { triangles.insert(triangles.end(), {a, b, c}); };
  for (int i = 0; i < sides; ++i) {
    tri(point(i, 0, -1), point(i + 1, 0, -1), point(i + 1, 0, 1));
    tri(point(i, 0, -1), point(i + 1, 0, 1), point(i, 0, 1));
    for (float sign : {-1.0f, 1.0f})
      for (int ring = 0; ring < rings; ++ring) {
        tri(point(i, ring, sign), point(i + 1, ring, sign), point(i + 1, ring + 1, sign));
        // In the last ring the two upper corners meet at the pole, so one triangle fills the gap.
        if (ring + 1 < rings) tri(point(i, ring, sign), point(i + 1, ring + 1, sign), point(i, ring + 1, sign));
      }
  }
  Builder b;
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    // Squeezing comes before Builder sees the points, so the normals are those of the squeezed
    // unit mesh, not of the capsule at its real height.
    auto squeeze = [&](glm::vec3 p) { return glm::vec3(p.x, p.y / height, p.z); };
    b.Triangle(squeeze(triangles[i]), squeeze(triangles[i + 1]), squeeze(triangles[i + 2]));
  }
  return b.Take();
}

}  // namespace

PrimitiveKey PrimitiveKeyFor(const MeshRef& mesh) {
  if (mesh.shape == MeshShape::Custom)
    throw std::invalid_argument("PrimitiveKeyFor: '" + mesh.name + "' is a custom mesh, not a primitive");
  // The other shapes share one mesh for all sizes.
  if (mesh.shape != MeshShape::Capsule) return {mesh.shape, 0};
  // The narrower side counts as the diameter, with a floor that avoids dividing by zero.
  const float diameter = std::max(std::min(mesh.size.x, mesh.size.z), 1e-6f);
  // For size (0.5, 1.27, 0.8) this is 1.27 / 0.5 * 20 = 50.8, rounded to 51. Rounding lets
  // capsules of nearly equal proportions share a mesh, and the floor of 20 is a plain sphere.
  return {MeshShape::Capsule, std::max(20, static_cast<int>(std::lround(mesh.size.y / diameter * 20)))};
}

std::vector<MeshVertex> BuildPrimitive(const PrimitiveKey& key) {
  switch (key.shape) {
    case MeshShape::Box:
      return Box();
    case MeshShape::Sphere:
      return Sphere();
    case MeshShape::Capsule:
      return Capsule(key.capsuleRatio);
    case MeshShape::Cylinder:
      return Cylinder();
    case MeshShape::Cone:
      return Cone();
    case MeshShape::Wedge:
      return Wedge();
    case MeshShape::Plane:
      return Plane();
    case MeshShape::Custom:
      break;
  }
  throw std::invalid_argument("BuildPrimitive: a custom mesh is not a primitive");
}

}  // namespace engine
