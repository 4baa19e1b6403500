#pragma once
// Physics: the game's entry point to the running physics world (the current
// runtime's PhysicsWorld): gravity and queries.
//
// Queries see every enabled collider except those marked for destruction, with
// transforms as they are at the call. Layer masks select objects by
// GameObject::layer(); rays ignore colliders they start inside, and distances
// beyond kMaxQueryDistance are cut to it.
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/RaycastHit.h"

namespace engine {

class Physics {
 public:
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);  // all but "Ignore Raycast"
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr float kMaxQueryDistance = 1000.0f;

  static glm::vec3 gravity();
  static void SetGravity(glm::vec3 gravity);  // default (0, -9.81, 0)
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  // The nearest hit along the ray, if any.
  static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t layerMask, RaycastHit& hit,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                      uint32_t layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Fills hits with the nearest hits, one per collider, nearest first; returns
  // how many it wrote. Entries past the count are left as they were.
  static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> hits, float maxDistance = kInfinity,
                             uint32_t layerMask = kDefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Colliders touching or inside the sphere, in the order they joined the world.
  static std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, uint32_t layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
