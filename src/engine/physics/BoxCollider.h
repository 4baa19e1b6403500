#pragma once
// BoxCollider: a box of `size` around `center`, in the object's local space.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
  ENGINE_COMPONENT(engine::BoxCollider)

  explicit BoxCollider(glm::vec3 size = glm::vec3(1), glm::vec3 center = glm::vec3(0));

  glm::vec3 size() const { return m_size; }
  void SetSize(glm::vec3 size);
  Bounds bounds() const override;
  glm::vec3 ClosestPoint(glm::vec3 point) const override;

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) const override;

 private:
  glm::vec3 m_size;
};

}  // namespace engine
