#pragma once
// CapsuleCollider: a capsule of `radius` and total `height` (end to end, at
// least twice the radius) along one local axis, around `center`. The height
// follows the scale along that axis, the radius the larger of the other two.
#include "engine/physics/Collider.h"

namespace engine {

enum class CapsuleDirection { X, Y, Z };

class CapsuleCollider final : public Collider {
  ENGINE_COMPONENT(engine::CapsuleCollider)

  explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, CapsuleDirection direction = CapsuleDirection::Y,
                           glm::vec3 center = glm::vec3(0));

  float radius() const { return m_radius; }
  float height() const { return m_height; }
  CapsuleDirection direction() const { return m_direction; }
  void SetRadius(float radius);
  void SetHeight(float height);
  void SetDirection(CapsuleDirection direction);
  Bounds bounds() const override;
  glm::vec3 ClosestPoint(glm::vec3 point) const override;

  // Radius and distance between the two sphere centres at a world scale.
  struct Dimensions {
    float radius;
    float halfSegment;
  };
  Dimensions WorldDimensions(glm::vec3 scale) const;
  // The capsule's axis in the object's local space.
  glm::vec3 localAxis() const;

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) const override;

 private:
  float m_radius;
  float m_height;
  CapsuleDirection m_direction;
};

}  // namespace engine
