#pragma once
// The contact between a capsule and a box, computed directly: the closest
// points between the capsule's segment and the box, or, where the segment
// cuts into the box, the shortest way out. Runners are capsules and rooms are
// boxes, so this pair is most of a round's contacts; Bullet's general convex
// test (GJK) answers it at several times the cost.
// Internal to the physics module.
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

class btBoxShape;
class btCapsuleShape;

namespace engine::bullet {

// In the box's frame: the box is |x_i| <= halfExtents_i grown by `rounding`
// (a sphere swept over it, as Bullet rounds boxes by their margin), the capsule
// is the segment from `a` to `b` grown by `radius`.
struct CapsuleBoxContact {
  btVector3 normal;      // unit, from the box towards the capsule
  btVector3 pointOnBox;  // on the box's surface
  btScalar depth;        // gap between the surfaces; negative when they cut into each other
};

CapsuleBoxContact CapsuleAgainstBox(const btVector3& a, const btVector3& b, btScalar radius,
                                    const btVector3& halfExtents, btScalar rounding);

// The same for Bullet's shapes at their poses, still in the box's frame, the
// box rounded by its margin as Bullet's own contacts see it.
CapsuleBoxContact CapsuleAgainstBox(const btCapsuleShape& capsule, const btTransform& capsulePose,
                                    const btBoxShape& box, const btTransform& boxPose);

// Whether the capsule touches or cuts into the box at its full size, with
// square edges (the overlap tests' rule); cheaper than the contact.
bool CapsuleTouchesBox(const btCapsuleShape& capsule, const btTransform& capsulePose, const btBoxShape& box,
                       const btTransform& boxPose);

}  // namespace engine::bullet
