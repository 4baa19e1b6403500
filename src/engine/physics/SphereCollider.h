#pragma once
// SphereCollider: a sphere of `radius` around `center`; the radius follows the
// largest axis of the object's scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
  ENGINE_COMPONENT(engine::SphereCollider)

  explicit SphereCollider(float radius = 0.5f, glm::vec3 center = glm::vec3(0));

  float radius() const { return m_radius; }
  void SetRadius(float radius);
  Bounds bounds() const override;
  glm::vec3 ClosestPoint(glm::vec3 point) const override;

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) const override;

 private:
  float worldRadius(glm::vec3 scale) const;
  float m_radius;
};

}  // namespace engine
