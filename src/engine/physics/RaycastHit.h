#pragma once
// Ray, RaycastHit and QueryTriggerInteraction: the value types of the physics
// queries (see Physics.h).
#include <glm/glm.hpp>

namespace engine {

class Collider;

struct Ray {
  glm::vec3 origin{0};
  glm::vec3 direction{0, 0, 1};
};

// One hit of a ray. The collider pointer is valid for the rest of the frame;
// keep a Ref<Collider> to hold on to it longer.
struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0};
  glm::vec3 normal{0};
  float distance = 0;
};

// Whether a query hits trigger colliders.
enum class QueryTriggerInteraction {
  UseGlobal,  // Physics::queriesHitTriggers() (true unless changed)
  Ignore,
  Collide,
};

}  // namespace engine
