/*
 * Forwards each static call to the PhysicsWorld of the current runtime, adding no state or checks
 * of its own.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Looked up on every call and not cached, so calls follow a change of the current runtime.
PhysicsWorld& World() { return Runtime::Current().Subsystem<PhysicsWorld>(); }

}  // namespace

glm::vec3 Physics::gravity() { return World().gravity(); }
void Physics::SetGravity(glm::vec3 gravity) { World().SetGravity(gravity); }
bool Physics::queriesHitTriggers() { return World().queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { World().SetQueriesHitTriggers(hit); }

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t layerMask, RaycastHit& hit,
                      QueryTriggerInteraction triggers) {
  // The direction need not be unit length, as the world normalises it; on a miss, hit keeps its
  // old contents.
  return World().Raycast({origin, direction}, maxDistance, layerMask, triggers, &hit);
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
  // A null hit asks only whether something was struck.
  return World().Raycast({origin, direction}, maxDistance, layerMask, triggers, nullptr);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, uint32_t layerMask,
                             QueryTriggerInteraction triggers) {
  // At most hits.size() entries are written, so an empty span gives 0.
  return World().RaycastNonAlloc(ray, hits, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 center, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
  return World().OverlapSphere(center, radius, layerMask, triggers);
}

}  // namespace engine
