#include "engine/physics/OverlapTest.h"

#include <optional>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/CapsuleBoxContact.h"

namespace engine::bullet {
namespace {

// A convex shape as a core swept by a sphere of `radius`. Bullet already
// keeps spheres and capsules so (a point, a segment); a box gets a copy
// without margin, so that the core is the whole box.
struct Core {
  explicit Core(const btConvexShape& convex) : shape(&convex), radius(convex.getMargin()) {
    if (convex.getShapeType() == BOX_SHAPE_PROXYTYPE) {
      box.emplace(static_cast<const btBoxShape&>(convex).getHalfExtentsWithMargin());
      box->setMargin(0);
      this->shape = &*box;
      radius = 0;
    }
  }
  const btConvexShape* shape;
  btScalar radius;
  std::optional<btBoxShape> box;
};

}  // namespace

bool ShapesOverlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                   const btTransform& poseB) {
  if (!a.isConvex() || !b.isConvex()) return false;
  const int typeA = a.getShapeType(), typeB = b.getShapeType();
  if (typeA == CAPSULE_SHAPE_PROXYTYPE && typeB == BOX_SHAPE_PROXYTYPE)
    return CapsuleTouchesBox(static_cast<const btCapsuleShape&>(a), poseA, static_cast<const btBoxShape&>(b), poseB);
  if (typeA == BOX_SHAPE_PROXYTYPE && typeB == CAPSULE_SHAPE_PROXYTYPE)
    return CapsuleTouchesBox(static_cast<const btCapsuleShape&>(b), poseB, static_cast<const btBoxShape&>(a), poseA);
  const Core coreA(static_cast<const btConvexShape&>(a)), coreB(static_cast<const btConvexShape&>(b));
  btGjkEpaSolver2::sResults result;
  const btVector3 guess = poseB.getOrigin() - poseA.getOrigin();
  // Distance fails when the cores intersect (or barely touch, where the
  // distance is too small to measure): both mean overlap.
  if (!btGjkEpaSolver2::Distance(coreA.shape, poseA, coreB.shape, poseB, guess, result)) return true;
  return result.distance <= coreA.radius + coreB.radius;
}

void CollectOverlaps(const btCollisionShape& shape, const btTransform& pose, const btCollisionObject& object,
                     std::vector<Collider*>& out) {
  const btCollisionShape& other = *object.getCollisionShape();
  const btTransform& otherPose = object.getWorldTransform();
  if (!other.isCompound()) {
    if (auto* c = static_cast<Collider*>(other.getUserPointer()); c && ShapesOverlap(shape, pose, other, otherPose))
      out.push_back(c);
    return;
  }
  btVector3 min, max;
  shape.getAabb(pose, min, max);
  const auto& compound = static_cast<const btCompoundShape&>(other);
  for (int i = 0; i < compound.getNumChildShapes(); ++i) {
    const btCollisionShape& child = *compound.getChildShape(i);
    auto* c = static_cast<Collider*>(child.getUserPointer());
    if (!c) continue;
    const btTransform childPose = otherPose * compound.getChildTransform(i);
    btVector3 childMin, childMax;
    child.getAabb(childPose, childMin, childMax);
    if (!TestAabbAgainstAabb2(min, max, childMin, childMax)) continue;
    if (ShapesOverlap(shape, pose, child, childPose)) out.push_back(c);
  }
}

}  // namespace engine::bullet
