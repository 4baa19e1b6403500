/*
 * Turns a capsule's local radius, height and axis into world bounds, closest points and Bullet
 * shapes. All three results start from WorldDimensions, which applies the scale; bounds and
 * ClosestPoint then add the transform's rotation and centre, while the Bullet shape gets neither.
 * The setters store the new value, then call ShapeChanged.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <stdexcept>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Transform.h"
#include "engine/physics/BulletSupport.h"

namespace engine {
namespace {

void CheckDimensions(float radius, float height) {
  // Written as negated comparisons so that NaN is rejected too; zero passes.
  if (!(radius >= 0) || !(height >= 0))
    throw std::invalid_argument("a capsule collider's radius and height cannot be negative");
}

}  // namespace

CapsuleCollider::CapsuleCollider(float radius, float height, CapsuleDirection direction, glm::vec3 center)
    : Collider(center), m_radius(radius), m_height(height), m_direction(direction) {
  CheckDimensions(radius, height);
}

void CapsuleCollider::SetRadius(float radius) {
  // Checked before the assignment, so a throw leaves the collider as it was.
  CheckDimensions(radius, m_height);
  m_radius = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  CheckDimensions(m_radius, height);
  m_height = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
  m_direction = direction;
  ShapeChanged();
}

glm::vec3 CapsuleCollider::localAxis() const {
  glm::vec3 axis(0);
  axis[static_cast<int>(m_direction)] = 1;
  return axis;
}

CapsuleCollider::Dimensions CapsuleCollider::WorldDimensions(glm::vec3 scale) const {
  const int axis = static_cast<int>(m_direction);
  const float across = glm::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  const float radius = m_radius * across;
  // Never shorter than the two caps, so halfSegment cannot go negative: radius 0.5 and height 2
  // along Y at scale (2, 1, 1) give radius 1, height 2 and halfSegment 0, a sphere.
  const float height = glm::max(m_height * scale[axis], 2 * radius);
  return {radius, height * 0.5f - radius};
}

Bounds CapsuleCollider::bounds() const {
  const Dimensions d = WorldDimensions(absoluteScale());
  const glm::vec3 axis = transform().rotation() * localAxis();
  return {worldCenter(), glm::abs(axis) * d.halfSegment + glm::vec3(d.radius)};
}

glm::vec3 CapsuleCollider::ClosestPoint(glm::vec3 point) const {
  const Dimensions d = WorldDimensions(absoluteScale());
  const glm::vec3 axis = transform().rotation() * localAxis(), centre = worldCenter();
  const glm::vec3 onAxis = centre + axis * glm::clamp(glm::dot(point - centre, axis), -d.halfSegment, d.halfSegment);
  const glm::vec3 offset = point - onAxis;
  const float distance = glm::length(offset);
  // A point on the axis has distance 0 and returns here, before the division.
  return distance <= d.radius ? point : onAxis + offset * (d.radius / distance);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(glm::vec3 scale) const {
  const Dimensions d = WorldDimensions(scale);
  const float radius = std::max(d.radius, bullet::kMinimumExtent);
  // Bullet's capsules take the distance between the cap centres, not the total height.
  const float segment = 2 * d.halfSegment;
  switch (m_direction) {
    case CapsuleDirection::X:
      return std::make_unique<btCapsuleShapeX>(radius, segment);
    case CapsuleDirection::Y:
      return std::make_unique<btCapsuleShape>(radius, segment);
    case CapsuleDirection::Z:
      return std::make_unique<btCapsuleShapeZ>(radius, segment);
  }
  throw std::logic_error("unknown capsule direction");
}

}  // namespace engine
