/*
 * Measures a rotated, scaled box and builds its Bullet shape. Bounds and closest point are worked
 * out from m_size and the transform at each call, without asking Bullet. A new size is checked
 * before it is stored, so a refused one leaves the old box in place.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <stdexcept>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Transform.h"
#include "engine/physics/BulletSupport.h"

namespace engine {
namespace {

void CheckSize(glm::vec3 size) {
  if (!glm::all(glm::greaterThanEqual(size, glm::vec3(0))))
    throw std::invalid_argument("a box collider's size cannot be negative");
}

}  // namespace

BoxCollider::BoxCollider(glm::vec3 size, glm::vec3 center) : Collider(center), m_size(size) { CheckSize(size); }

void BoxCollider::SetSize(glm::vec3 size) {
  CheckSize(size);
  m_size = size;
  ShapeChanged();
}

Bounds BoxCollider::bounds() const {
  const glm::vec3 half = m_size * absoluteScale() * 0.5f;
  const glm::mat3 rotation = glm::mat3_cast(transform().rotation());
  glm::vec3 extents(0);
  // Adds up how far the three half edges reach along the world axes. A unit box turned 45 degrees
  // about y gives 0.354 + 0.354 = 0.707 on x and z, and 0.5 on y.
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(rotation[axis]) * half[axis];
  return {worldCenter(), extents};
}

glm::vec3 BoxCollider::ClosestPoint(glm::vec3 point) const {
  const glm::vec3 half = m_size * absoluteScale() * 0.5f;
  const glm::quat rotation = transform().rotation();
  // In the box's own frame, clamping to the half size is enough; a point inside comes back unmoved
  // but for rounding.
  const glm::vec3 local = glm::inverse(rotation) * (point - worldCenter());
  return worldCenter() + rotation * glm::clamp(local, -half, half);
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(glm::vec3 scale) const {
  // A size of 0 is allowed and raised to the minimum here, so the shape can be slightly larger
  // than bounds() says.
  const glm::vec3 half = glm::max(m_size * scale * 0.5f, glm::vec3(bullet::kMinimumExtent));
  auto shape = std::make_unique<btBoxShape>(bullet::ToBt(half));
  // Bullet keeps the margin inside the box; thin boxes need a thinner one.
  shape->setMargin(std::min(shape->getMargin(), 0.25f * glm::min(half.x, glm::min(half.y, half.z))));
  return shape;
}

}  // namespace engine
