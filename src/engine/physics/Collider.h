#pragma once
// Collider: the shape of an object for contacts, triggers and queries; the
// base of BoxCollider, SphereCollider and CapsuleCollider.
//
// A collider moves with the nearest enabled Rigidbody on its object or above
// it (its shape becomes part of that body); without one it is static, and
// moving its transform by hand moves it. Shapes follow the transform's scale.
// A trigger takes no part in contacts and raises OnTriggerEnter /
// OnTriggerExit instead (see PhysicsWorld.h for who receives them).
// A collider is in the physics world while it is enabled on an active object.
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class Rigidbody;

class Collider : public Behaviour {
 public:
  ~Collider() override;

  bool isTrigger() const { return m_isTrigger; }
  void SetIsTrigger(bool isTrigger);
  // Centre of the shape in the object's local space.
  glm::vec3 center() const { return m_center; }
  void SetCenter(glm::vec3 center);

  // World-space box around the shape at the transform's current pose.
  virtual Bounds bounds() const = 0;
  // The point of the shape nearest to a world point (the point itself when
  // inside), at the transform's current pose.
  virtual glm::vec3 ClosestPoint(glm::vec3 point) const = 0;
  // The body this collider moves with, or nullptr when it is static.
  Rigidbody* attachedRigidbody() const;

 protected:
  explicit Collider(glm::vec3 center);
  void OnEnable() override;
  void OnDisable() override;
  // Subclasses call this after changing their dimensions.
  void ShapeChanged();
  // The shape at a world scale (absolute values), centred on the origin.
  virtual std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) const = 0;
  glm::vec3 worldCenter() const;
  glm::vec3 absoluteScale() const;

 private:
  friend class PhysicsWorld;
  enum class Placement : uint8_t { None, Standalone, InBody };

  bool m_isTrigger = false;
  glm::vec3 m_center;

  // Kept by PhysicsWorld.
  bool m_registered = false;
  uint64_t m_order = 0;  // when it joined the world: orders trigger events
  Placement m_placement = Placement::None;
  Rigidbody* m_body = nullptr;
  std::unique_ptr<btCollisionShape> m_shape;
  glm::vec3 m_shapeScale{0};
  std::unique_ptr<btCollisionObject> m_object;  // static colliders and triggers
  uint64_t m_syncedPoseVersion = 0;
  uint64_t m_checkedHierarchy = 0;   // the hierarchy version its body was last looked up at
  glm::vec3 m_bodyLocalPosition{0};  // pose in its body's transform frame
  glm::quat m_bodyLocalRotation{1, 0, 0, 0};
};

}  // namespace engine
