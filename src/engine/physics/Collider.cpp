/*
 * Keeps a collider's entry in the physics world in step with its enabled state and settings, and
 * finds the body it moves with.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider(glm::vec3 center) : m_center(center) {}
Collider::~Collider() = default;

void Collider::SetIsTrigger(bool isTrigger) {
  if (m_isTrigger == isTrigger) return;
  m_isTrigger = isTrigger;
  ShapeChanged();
}

void Collider::SetCenter(glm::vec3 center) {
  m_center = center;
  ShapeChanged();
}

// In the world the old shape may be in use by Bullet, so Invalidate takes it out before freeing
// it; outside, it can be freed at once.
void Collider::ShapeChanged() {
  if (m_registered)
    Runtime::Current().Subsystem<PhysicsWorld>().Invalidate(*this);
  else
    m_shape.reset();
}

// Walks up from the object itself and passes over bodies that are not registered, so a disabled
// one leaves its colliders to the next above.
Rigidbody* Collider::attachedRigidbody() const {
  for (const Transform* t = &transform(); t; t = t->parent())
    if (Rigidbody* body = t->gameObject().GetComponent<Rigidbody>(); body && body->m_registered) return body;
  return nullptr;
}

void Collider::OnEnable() { Runtime::Current().Subsystem<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
  // Without a world there is nothing to leave.
  if (auto* world = Runtime::Current().FindSubsystem<PhysicsWorld>()) world->Remove(*this);
}

glm::vec3 Collider::worldCenter() const { return transform().TransformPoint(m_center); }

glm::vec3 Collider::absoluteScale() const { return glm::abs(transform().lossyScale()); }

}  // namespace engine
