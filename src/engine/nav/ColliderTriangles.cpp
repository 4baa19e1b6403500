/*
 * Builds triangles for a collider from its world-space pose and appends them to a soup that may
 * already hold others. The collider's dynamic type picks the builder: boxes get their eight
 * corners, while spheres and capsules share one ring-based builder. Both push vertices first and
 * then pass indices to AddTriangle, which settles the winding, so the builders need not care about
 * vertex order or mirrored transforms.
 */
#include "engine/nav/ColliderTriangles.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

constexpr int kSegments = 12;  // around a round shape
constexpr int kHalfRings = 3;  // from a pole to the equator

// Adds a triangle of vertices already in out, turned to face away from centre
// (all our shapes are convex).
void AddTriangle(TriangleSoup& out, int a, int b, int c, glm::vec3 centre) {
  const glm::vec3 &pa = out.vertices[a], &pb = out.vertices[b], &pc = out.vertices[c];
  const glm::vec3 normal = glm::cross(pb - pa, pc - pa);
  // The normal should point the same way as the line from the centre to the triangle's middle; if
  // not, swapping two indices reverses it.
  if (glm::dot(normal, (pa + pb + pc) / 3.0f - centre) < 0) std::swap(b, c);
  out.triangles.insert(out.triangles.end(), {a, b, c});
}

void AppendBox(const BoxCollider& box, TriangleSoup& out) {
  // Indices count from what out already holds, so shapes can share one soup.
  const int first = static_cast<int>(out.vertices.size());
  const Transform& t = box.transform();
  for (int corner = 0; corner < 8; ++corner) {
    // Bits 0, 1 and 2 choose the sign on x, y and z: corner 5 is (1, -1, 1).
    const glm::vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
    out.vertices.push_back(t.TransformPoint(box.center() + sign * box.size() * 0.5f));
  }
  const glm::vec3 centre = t.TransformPoint(box.center());
  // Each face: the four corners sharing one coordinate sign.
  for (int axis = 0; axis < 3; ++axis) {
    for (int side = 0; side < 2; ++side) {
      int quad[4], n = 0;
      for (int corner = 0; corner < 8; ++corner)
        if (((corner >> axis) & 1) == side) quad[n++] = first + corner;
      // quad holds the face's corners in binary order: 0-1-3-2 goes round it.
      AddTriangle(out, quad[0], quad[1], quad[3], centre);
      AddTriangle(out, quad[0], quad[3], quad[2], centre);
    }
  }
}

// A sphere (halfSegment 0) or capsule around centre, along axis.
void AppendRound(glm::vec3 centre, glm::vec3 axis, float radius, float halfSegment, TriangleSoup& out) {
  // The cross product needs a vector that is not parallel to the axis, so a nearly vertical axis
  // uses x instead of y.
  const glm::vec3 side = std::abs(axis.y) < 0.9f ? glm::normalize(glm::cross(axis, glm::vec3(0, 1, 0)))
                                                 : glm::normalize(glm::cross(axis, glm::vec3(1, 0, 0)));
  const glm::vec3 other = glm::cross(axis, side);
  const int first = static_cast<int>(out.vertices.size());
  // Rings from the top pole down: the upper half shifted up the axis, the lower down.
  const int rings = 2 * (kHalfRings + 1);
  for (int ring = 0; ring < rings; ++ring) {
    const bool upper = ring <= kHalfRings;
    // The equator appears twice, once for each half: with kHalfRings 3, rings 3 and 4 both get
    // step 3. For a capsule the band between them is the straight side; for a sphere they coincide
    // and its triangles have no area.
    const int step = upper ? ring : ring - 1;
    // Runs from 90 degrees at step 0 through 0 at the equator to -90 at the last ring; step 1 is
    // 60 degrees. At the poles a ring shrinks to a point.
    const float latitude = std::numbers::pi_v<float> / 2 * (1 - static_cast<float>(step) / kHalfRings);
    const glm::vec3 ringCentre = centre + axis * (std::sin(latitude) * radius + (upper ? halfSegment : -halfSegment));
    for (int segment = 0; segment < kSegments; ++segment) {
      const float around = 2 * std::numbers::pi_v<float> * static_cast<float>(segment) / kSegments;
      out.vertices.push_back(ringCentre +
                             (side * std::cos(around) + other * std::sin(around)) * std::cos(latitude) * radius);
    }
  }
  for (int ring = 0; ring + 1 < rings; ++ring) {
    for (int segment = 0; segment < kSegments; ++segment) {
      const int a = first + ring * kSegments + segment;
      // The modulo closes the ring by joining segment 11 to segment 0.
      const int b = first + ring * kSegments + (segment + 1) % kSegments;
      const int c = a + kSegments, d = b + kSegments;
      AddTriangle(out, a, c, d, centre);
      AddTriangle(out, a, d, b, centre);
    }
  }
}

}  // namespace

void AppendColliderTriangles(const Collider& collider, TriangleSoup& out) {
  const Transform& t = collider.transform();
  // A mirrored transform has negative scale, but the capsule's dimensions need its size only.
  const glm::vec3 scale = glm::abs(t.lossyScale());
  if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    AppendBox(*box, out);
  } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    AppendRound(t.TransformPoint(sphere->center()), glm::vec3(0, 1, 0), sphere->bounds().extents.x, 0, out);
  } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    const auto dimensions = capsule->WorldDimensions(scale);
    // AppendRound multiplies the axis by world lengths, so it must have unit length.
    AppendRound(t.TransformPoint(capsule->center()), glm::normalize(t.rotation() * capsule->localAxis()),
                dimensions.radius, dimensions.halfSegment, out);
  } else {
    // Other collider types throw before out is touched.
    throw std::logic_error("cannot turn a " + std::string(collider.TypeName()) + " into triangles");
  }
}

}  // namespace engine
