/*
 * Keeps one body's settings and the Bullet body behind them. A changed setting is stored first and
 * then passed on through Refresh to the PhysicsWorld, which the component joins in OnEnable and
 * leaves in OnDisable. Velocities live in the Bullet body itself and change at once, while forces
 * and move targets wait in fields for the world's next step.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Runtime.h"
#include "engine/physics/BulletSupport.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using bullet::ToBt;
using bullet::ToGlm;

// The Bullet body exists from construction, so velocities can be set before it joins the world.
// Bullet keeps a raw pointer to the shape, so m_shape must outlive m_body.
Rigidbody::Rigidbody() : m_shape(std::make_unique<btCompoundShape>()) {
  btRigidBody::btRigidBodyConstructionInfo info(m_mass, nullptr, m_shape.get(), btVector3(0.1f, 0.1f, 0.1f));
  info.m_friction = bullet::kFriction;
  info.m_angularDamping = bullet::kAngularDamping;
  info.m_linearSleepingThreshold = bullet::kSleepingLinearSpeed;
  info.m_angularSleepingThreshold = bullet::kSleepingAngularSpeed;
  m_body = std::make_unique<btRigidBody>(info);
}

Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float mass) {
  // Written as a negation so that NaN fails too. AddForce divides by the mass, so zero must never
  // get in.
  if (!(mass > 0) || !std::isfinite(mass))
    throw std::invalid_argument("a rigid body's mass must be positive and finite, not " + std::to_string(mass));
  m_mass = mass;
  Refresh();
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
  m_isKinematic = isKinematic;
  Refresh();
}

void Rigidbody::SetUseGravity(bool useGravity) {
  m_useGravity = useGravity;
  Refresh();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  m_constraints = constraints;
  // Bullet's factors scale new forces and impulses but leave existing velocity, so motion on
  // frozen axes is removed here: with FreezePositionY, (3, -5, 0) becomes (3, 0, 0).
  m_body->setLinearVelocity(m_body->getLinearVelocity() * ToBt(linearFactor()));
  m_body->setAngularVelocity(m_body->getAngularVelocity() * ToBt(angularFactor()));
  Refresh();
}

void Rigidbody::Refresh() {
  if (m_registered) Runtime::Current().Subsystem<PhysicsWorld>().Refresh(*this);
}

glm::vec3 Rigidbody::linearFactor() const {
  return {HasAny(m_constraints, RigidbodyConstraints::FreezePositionX) ? 0 : 1,
          HasAny(m_constraints, RigidbodyConstraints::FreezePositionY) ? 0 : 1,
          HasAny(m_constraints, RigidbodyConstraints::FreezePositionZ) ? 0 : 1};
}

glm::vec3 Rigidbody::angularFactor() const {
  return {HasAny(m_constraints, RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
          HasAny(m_constraints, RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
          HasAny(m_constraints, RigidbodyConstraints::FreezeRotationZ) ? 0 : 1};
}

glm::vec3 Rigidbody::velocity() const { return ToGlm(m_body->getLinearVelocity()); }

void Rigidbody::SetVelocity(glm::vec3 velocity) {
  m_body->setLinearVelocity(ToBt(velocity * linearFactor()));
  // Setting a velocity does not wake a sleeping body in Bullet, and it would stay put.
  if (!m_isKinematic) m_body->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const { return ToGlm(m_body->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(glm::vec3 angularVelocity) {
  m_body->setAngularVelocity(ToBt(angularVelocity * angularFactor()));
  if (!m_isKinematic) m_body->activate(true);
}

// Calls add up as a velocity change, using the mass at the time of the call. With mass 2 and a
// 0.02 s step, 10 adds 0.1 as Force but 5 as Impulse.
void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
  if (m_isKinematic) return;
  const auto dt = static_cast<float>(Runtime::Current().fixedDeltaTime());
  switch (mode) {
    case ForceMode::Force:
      m_pendingVelocityChange += force * dt / m_mass;
      break;
    case ForceMode::Acceleration:
      m_pendingVelocityChange += force * dt;
      break;
    case ForceMode::Impulse:
      m_pendingVelocityChange += force / m_mass;
      break;
    case ForceMode::VelocityChange:
      m_pendingVelocityChange += force;
      break;
  }
}

void Rigidbody::MovePosition(glm::vec3 position) { m_movePosition = position; }

// A later call before the step replaces the earlier target.
void Rigidbody::MoveRotation(glm::quat rotation) { m_moveRotation = glm::normalize(rotation); }

void Rigidbody::OnEnable() { Runtime::Current().Subsystem<PhysicsWorld>().Add(*this); }

void Rigidbody::OnDisable() {
  // The world may not exist at this point, so it is looked up with a null check.
  if (auto* world = Runtime::Current().FindSubsystem<PhysicsWorld>()) world->Remove(*this);
}

}  // namespace engine
