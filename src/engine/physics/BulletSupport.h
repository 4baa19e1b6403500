#pragma once
// The physics module's bridge to Bullet (single precision): conversions
// between glm and Bullet types and the surface settings every object shares.
// Internal to the physics module.
#include <LinearMath/btTransform.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::bullet {

// Smallest half size or radius handed to Bullet, so degenerate shapes stay valid.
inline constexpr float kMinimumExtent = 1e-4f;
// Bullet multiplies the frictions of the two surfaces; this gives the usual 0.6
// between two ordinary ones.
inline constexpr float kFriction = 0.7746f;
inline constexpr float kAngularDamping = 0.05f;
// Below these speeds (m/s, rad/s) for two seconds a body falls asleep.
inline constexpr float kSleepingLinearSpeed = 0.1f;
inline constexpr float kSleepingAngularSpeed = 0.1f;

inline btVector3 ToBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// A rigid pose: rotation, then translation.
struct Pose {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};

  Pose operator*(const Pose& local) const { return {position + rotation * local.position, rotation * local.rotation}; }
  Pose Inverse() const {
    const glm::quat inverse = glm::inverse(rotation);
    return {inverse * -position, inverse};
  }
};

inline btTransform ToBt(const Pose& pose) { return btTransform(ToBt(pose.rotation), ToBt(pose.position)); }
inline Pose ToPose(const btTransform& t) { return {ToGlm(t.getOrigin()), ToGlm(t.getRotation())}; }

}  // namespace engine::bullet
