/*
 * Lets Bullet collide a capsule with a box through CapsuleAgainstBox, adding one contact per call.
 * UseCapsuleBoxAlgorithm registers a factory with the dispatcher, which then creates an algorithm
 * for a pair. processCollision gets the contact in the box's frame, turns it to world space and
 * hands it to the pair's manifold, which gathers contacts over several steps.
 */
#include "engine/physics/CapsuleBoxAlgorithm.h"

#include <new>

#include <btBulletCollisionCommon.h>

#include "engine/physics/CapsuleBoxContact.h"

namespace engine::bullet {

CapsuleBoxAlgorithm::CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                                         const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1)
    : btActivatingCollisionAlgorithm(ci, body0, body1), m_manifold(ci.m_manifold) {}

CapsuleBoxAlgorithm::~CapsuleBoxAlgorithm() {
  // A manifold passed in through ci belongs to its giver and is left alone.
  if (m_ownsManifold) m_dispatcher->releaseManifold(m_manifold);
}

void CapsuleBoxAlgorithm::processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                           const btDispatcherInfo&, btManifoldResult* result) {
  if (!m_manifold) {
    m_manifold = m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
    m_ownsManifold = true;
  }
  result->setPersistentManifold(m_manifold);

  // Pairs arrive in either order, as both are registered below.
  const bool capsuleFirst = body0->getCollisionShape()->getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
  const btCollisionObjectWrapper& capsuleSide = capsuleFirst ? *body0 : *body1;
  const btCollisionObjectWrapper& boxSide = capsuleFirst ? *body1 : *body0;
  const auto& capsule = static_cast<const btCapsuleShape&>(*capsuleSide.getCollisionShape());
  const auto& box = static_cast<const btBoxShape&>(*boxSide.getCollisionShape());

  const btTransform& boxPose = boxSide.getWorldTransform();
  const CapsuleBoxContact contact = CapsuleAgainstBox(capsule, capsuleSide.getWorldTransform(), box, boxPose);

  // The manifold result wants the normal and point of the pair's second
  // object, and drops contacts beyond the manifold's breaking distance.
  const btVector3 normal = boxPose.getBasis() * contact.normal;
  const btVector3 onBox = boxPose(contact.pointOnBox);
  // contact.normal points from the box to the capsule. When the box is the first object, the
  // normal is flipped and the point moves along the unflipped one by the depth, onto the capsule:
  // a depth of -0.02 shifts it 0.02 into the box.
  if (capsuleFirst)
    result->addContactPoint(normal, onBox, contact.depth);
  else
    result->addContactPoint(-normal, onBox + normal * contact.depth, contact.depth);

  // A borrowed manifold is left for its owner to refresh, as it may hold contacts from other
  // algorithms too.
  if (m_ownsManifold) result->refreshContactPoints();
}

void CapsuleBoxAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
  if (m_manifold && m_ownsManifold) manifolds.push_back(m_manifold);
}

btCollisionAlgorithm* CapsuleBoxAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
  // The dispatcher hands out this memory and takes it back, so the object is built in place and
  // must not be deleted.
  void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxAlgorithm));
  return new (memory) CapsuleBoxAlgorithm(ci, body0, body1);
}

// The dispatcher keeps the address of create, which must therefore live as long as the dispatcher
// uses it.
void UseCapsuleBoxAlgorithm(btCollisionDispatcher& dispatcher, CapsuleBoxAlgorithm::CreateFunc& create) {
  dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &create);
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &create);
}

}  // namespace engine::bullet
