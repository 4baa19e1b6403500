#pragma once
// Bullet's collision algorithm for a capsule against a box, on
// CapsuleBoxContact: one contact point a step, kept in a persistent manifold
// like Bullet's own convex algorithm keeps its points.
// Internal to the physics module.
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

class btCollisionDispatcher;

namespace engine::bullet {

class CapsuleBoxAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  // A compound's children may share their parent pair's manifold (`ci.m_manifold`).
  CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
                      const btCollisionObjectWrapper* body1);
  ~CapsuleBoxAlgorithm() override;

  void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                        const btDispatcherInfo& info, btManifoldResult* result) override;
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override;

  struct CreateFunc : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override;
  };

 private:
  btPersistentManifold* m_manifold;
  bool m_ownsManifold = false;
};

// Makes the dispatcher use `create` for capsule–box pairs, in either order.
// `create` must outlive the dispatcher's use of it.
void UseCapsuleBoxAlgorithm(btCollisionDispatcher& dispatcher, CapsuleBoxAlgorithm::CreateFunc& create);

}  // namespace engine::bullet
