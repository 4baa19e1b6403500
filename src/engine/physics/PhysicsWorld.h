#pragma once
// PhysicsWorld: the runtime's Bullet world, reached through
// Runtime::Subsystem<PhysicsWorld>() (the game uses the Physics facade).
// Colliders and rigid bodies join it when enabled on an active object and
// leave it when disabled, deactivated or destroyed.
//
// It steps once per fixed step, in the FixedStep phase (after FixedUpdate):
//   1. transforms moved by hand since the last step are copied into their
//      colliders and bodies;
//   2. pending forces and MovePosition / MoveRotation are applied;
//   3. one simulation step of fixedDeltaTime;
//   4. bodies moved by the step write their poses back to their transforms;
//   5. trigger overlaps are compared with the last step's, and
//      OnTriggerExit, then OnTriggerEnter, are delivered for each pair that
//      ended or began, in the order the colliders joined the world.
// Each trigger call goes to every behaviour, disabled ones included, on the
// collider's object and on its rigid body's object, with the other collider;
// objects marked for destruction get none.
//
// A trigger pair needs a trigger on one side and a rigid body (dynamic or
// kinematic) on at least one side; colliders of the same body never pair.
// A collider that leaves the world, or is marked for destruction, while
// overlapping ends its pairs silently: no exit on either side. If it comes
// back still overlapping, both sides get an enter again.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/RaycastHit.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Runtime;
class Collider;
class Rigidbody;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Runtime& runtime);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  glm::vec3 gravity() const { return m_gravity; }
  void SetGravity(glm::vec3 gravity);
  bool queriesHitTriggers() const { return m_queriesHitTriggers; }
  void SetQueriesHitTriggers(bool hit) { m_queriesHitTriggers = hit; }

  // One step as described above; the FixedStep hook calls it.
  void Step(float deltaTime);
  // Copies transforms moved by hand into the world (done before every step
  // and query).
  void SyncTransforms();

  // The queries behind Physics.h.
  bool Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers,
               RaycastHit* hit);
  int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers);
  std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, uint32_t layerMask,
                                       QueryTriggerInteraction triggers);

 private:
  friend class Collider;
  friend class Rigidbody;
  struct Bullet;
  struct Pair;
  struct TriggerTest;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Invalidate(Collider& collider);  // its shape or kind changed
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  void Refresh(Rigidbody& body);  // its settings changed

  void Place(Collider& collider);
  void Unplace(Collider& collider);
  void MoveStandalone(Collider& collider);
  void Rebuild(Rigidbody& body);
  void UseShape(Rigidbody& body, btCollisionShape* shape);
  void ApplySettings(Rigidbody& body);
  void Teleport(Rigidbody& body);
  void ApplyPendingMotion(Rigidbody& body);
  void WriteBack(Rigidbody& body);
  // Wakes the sleeping bodies near an object that moves or goes away.
  void WakeBodiesAround(const btCollisionObject& object);
  void FindTriggerPairs();
  void DeliverTriggerEvents();
  void Notify(Collider& self, Collider& other, bool enter);
  void CollectRayHits(const Ray& ray, float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers);
  bool HitsTriggers(QueryTriggerInteraction triggers) const;

  Runtime& m_runtime;
  std::unique_ptr<Bullet> m_bullet;
  int m_hook = 0;
  glm::vec3 m_gravity{0, -9.81f, 0};
  bool m_queriesHitTriggers = true;

  std::vector<Collider*> m_colliders;  // in the order they joined
  std::vector<Rigidbody*> m_bodies;    // in the order they joined
  uint64_t m_nextOrder = 1;
  std::vector<Pair> m_overlaps;  // trigger pairs after the last step, sorted
  std::vector<Pair> m_current;   // scratch for the step's pairs
  // The last step's trigger contact tests, sorted, and scratch for the next;
  // a test is reused while its objects keep their poses and the shape version
  // (bumped whenever a collider or a body's shape is placed, removed or rebuilt).
  std::vector<TriggerTest> m_tests, m_nextTests;
  uint64_t m_shapeVersion = 0;
  std::vector<btCollisionObject*> m_movers, m_candidates;  // scratch for the trigger tests
  std::vector<RaycastHit> m_rayHits;                       // scratch for ray queries
};

}  // namespace engine
