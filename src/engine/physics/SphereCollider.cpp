/*
 * Computes a scaled sphere's bounds and closest points and builds its Bullet shape, taking the
 * scaled radius from worldRadius each time.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <stdexcept>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletSupport.h"

namespace engine {
namespace {

void CheckRadius(float radius) {
  // Written as a negated >= so that NaN is refused too; zero passes.
  if (!(radius >= 0)) throw std::invalid_argument("a sphere collider's radius cannot be negative");
}

}  // namespace

SphereCollider::SphereCollider(float radius, glm::vec3 center) : Collider(center), m_radius(radius) {
  CheckRadius(radius);
}

void SphereCollider::SetRadius(float radius) {
  // Checked before the assignment, so a refused radius leaves the old one in place.
  CheckRadius(radius);
  m_radius = radius;
  ShapeChanged();
}

float SphereCollider::worldRadius(glm::vec3 scale) const {
  return m_radius * glm::max(scale.x, glm::max(scale.y, scale.z));
}

Bounds SphereCollider::bounds() const { return {worldCenter(), glm::vec3(worldRadius(absoluteScale()))}; }

glm::vec3 SphereCollider::ClosestPoint(glm::vec3 point) const {
  const glm::vec3 centre = worldCenter();
  const float radius = worldRadius(absoluteScale());
  const glm::vec3 offset = point - centre;
  const float distance = glm::length(offset);
  // A point inside is its own answer, which also keeps a zero distance out of the division. With
  // radius 2 and a point 5 away, the offset shrinks by 0.4.
  return distance <= radius ? point : centre + offset * (radius / distance);
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(glm::vec3 scale) const {
  // A zero radius is allowed, so Bullet's shape gets a lower limit that bounds and ClosestPoint do
  // not apply.
  return std::make_unique<btSphereShape>(std::max(worldRadius(scale), bullet::kMinimumExtent));
}

}  // namespace engine
