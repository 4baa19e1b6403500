#pragma once
// Overlap tests for triggers and overlap queries: "do these shapes meet",
// answered with one distance test between their cores (a box, a capsule's
// segment, a sphere's centre) instead of a full contact computation.
// Internal to the physics module.
#include <vector>

#include <LinearMath/btTransform.h>

class btCollisionObject;
class btCollisionShape;

namespace engine {
class Collider;
}

namespace engine::bullet {

// Whether two convex shapes at their poses overlap or touch (no gap between
// them). Boxes count with their full size, not Bullet's rounded corners.
// False for a shape that is not convex.
bool ShapesOverlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                   const btTransform& poseB);

// Appends the colliders behind the object's shape (each child of a compound)
// that overlap `shape` at `pose`.
void CollectOverlaps(const btCollisionShape& shape, const btTransform& pose, const btCollisionObject& object,
                     std::vector<Collider*>& out);

}  // namespace engine::bullet
