#pragma once
// Rigidbody: puts its object under physics. The colliders on its object and
// below it (down to the next Rigidbody) form its shape; its centre of mass is
// the centre of its collider, or the volume-weighted centre of several.
//
// A dynamic body is moved by gravity, forces and contacts, and writes its pose
// back to its transform after every physics step. A kinematic body is moved
// only by its transform or by MovePosition / MoveRotation, and pushes dynamic
// bodies. Moving the transform by hand teleports either kind (a dynamic body
// keeps its velocity). Forces and Move* calls take effect at the next physics
// step; setting the velocity takes effect at once.
//
// Constraints freeze motion along the world axes and rotation about the world
// axes (the same as the local ones for the usual "stay upright" use).
// Fast bodies with one solid collider use continuous collision detection, so
// they do not pass through thin walls (bodies made of several colliders rely
// on their thickness).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Behaviour.h"

class btCompoundShape;
class btRigidBody;

namespace engine {

enum class ForceMode {
  Force,           // velocity change force * dt / mass
  Acceleration,    // force * dt
  Impulse,         // force / mass
  VelocityChange,  // force
};

enum class RigidbodyConstraints : uint32_t {
  None = 0,
  FreezePositionX = 1 << 1,
  FreezePositionY = 1 << 2,
  FreezePositionZ = 1 << 3,
  FreezeRotationX = 1 << 4,
  FreezeRotationY = 1 << 5,
  FreezeRotationZ = 1 << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
  return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flags)) != 0;
}

class Collider;

class Rigidbody final : public Behaviour {
  ENGINE_COMPONENT(engine::Rigidbody)

  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return m_mass; }
  void SetMass(float mass);  // kilograms, > 0
  bool isKinematic() const { return m_isKinematic; }
  void SetIsKinematic(bool isKinematic);
  bool useGravity() const { return m_useGravity; }
  void SetUseGravity(bool useGravity);
  RigidbodyConstraints constraints() const { return m_constraints; }
  void SetConstraints(RigidbodyConstraints constraints);

  // World-space velocity (m/s) and angular velocity (rad/s). Frozen axes read 0.
  glm::vec3 velocity() const;
  void SetVelocity(glm::vec3 velocity);
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(glm::vec3 angularVelocity);

  // Ignored by kinematic bodies. Forces in Force and Acceleration mode act for
  // one fixed step.
  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  // Moves the body to the pose during the next physics step: a kinematic body
  // sweeps there (pushing what it meets), a dynamic one is placed there.
  void MovePosition(glm::vec3 position);
  void MoveRotation(glm::quat rotation);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Collider;
  void Refresh();
  glm::vec3 linearFactor() const;
  glm::vec3 angularFactor() const;

  float m_mass = 1;
  bool m_isKinematic = false;
  bool m_useGravity = true;
  RigidbodyConstraints m_constraints = RigidbodyConstraints::None;

  // Kept by PhysicsWorld.
  std::unique_ptr<btCompoundShape> m_shape;
  std::unique_ptr<btRigidBody> m_body;
  bool m_registered = false;
  bool m_shapeDirty = false;           // colliders came or went: rebuild the shape and mass
  bool m_writeBack = false;            // its pose changed in this step
  std::vector<Collider*> m_colliders;  // colliders moving with it (triggers too)
  // The Bullet body's frame in the transform's frame: the centre of mass,
  // turned like the collider when there is only one.
  glm::vec3 m_framePosition{0};
  glm::quat m_frameRotation{1, 0, 0, 0};
  uint64_t m_syncedPoseVersion = 0;
  glm::vec3 m_pendingVelocityChange{0};
  std::optional<glm::vec3> m_movePosition;
  std::optional<glm::quat> m_moveRotation;
};

}  // namespace engine
