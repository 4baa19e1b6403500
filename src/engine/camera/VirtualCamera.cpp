/*
 * Works out a virtual camera's pose each frame and keeps the camera listed in the registry while
 * it is enabled. The undamped target spot is computed first, the stored spot moves towards it, the
 * pull-in may shift the result, and turning to the look-at target comes last because it depends on
 * the final position.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>
#include <stdexcept>

#include "engine/camera/VirtualCameraRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

// The part of the remaining distance to cover this frame so that dampTime
// covers 99% of a step.
float DampFraction(float dampTime, float deltaTime) {
  if (dampTime < 1e-4f) return 1;
  if (deltaTime < 1e-6f) return 0;
  // The remainder shrinks by the same factor per second however time is split into frames: with
  // dampTime 1 and deltaTime 0.1 it is 0.01^0.1 = 0.631, so 0.369 is covered.
  return 1 - std::exp(std::log(0.01f) * deltaTime / dampTime);
}

}  // namespace

void VirtualCamera::Prioritize() {
  if (isActiveAndEnabled()) Runtime::Current().Subsystem<VirtualCameraRegistry>().Activate(*this);
}

void VirtualCamera::SetFollowDamping(glm::vec3 seconds) {
  if (seconds.x < 0 || seconds.y < 0 || seconds.z < 0)
    throw std::invalid_argument("VirtualCamera '" + gameObject().name() + "': follow damping cannot be negative");
  m_damping = seconds;
}

void VirtualCamera::OnEnable() {
  // Makes the next UpdateShot jump to the wanted spot instead of gliding from a stale one.
  m_placed = false;
  Runtime::Current().Subsystem<VirtualCameraRegistry>().Activate(*this);
}

void VirtualCamera::OnDisable() { Runtime::Current().Subsystem<VirtualCameraRegistry>().Remove(*this); }

CameraShot VirtualCamera::shot() const { return {transform().position(), transform().rotation(), m_lens}; }

glm::vec3 VirtualCamera::FollowPosition(const Transform& target) const {
  if (m_binding == FollowBinding::WorldSpace) return target.position() + m_followOffset;
  // Flattening the heading keeps the target's pitch from tilting the offset; a target facing
  // straight up or down has no heading left, so kForward stands in.
  glm::vec3 heading = target.forward();
  heading.y = 0;
  const glm::quat yaw = math::LookRotation(glm::length(heading) > 1e-6f ? heading : math::kForward);
  return target.position() + yaw * m_followOffset;
}

void VirtualCamera::UpdateShot(float deltaTime) {
  Transform& own = transform();
  if (const Transform* target = follow()) {
    const glm::vec3 wanted = FollowPosition(*target);
    if (!m_placed) {
      m_spot = wanted;
    } else {
      const glm::vec3 step{DampFraction(m_damping.x, deltaTime), DampFraction(m_damping.y, deltaTime),
                           DampFraction(m_damping.z, deltaTime)};
      m_spot += (wanted - m_spot) * step;
    }
    // The pulled-in position is not stored in m_spot, so it never feeds into the next frame's
    // damping.
    own.SetPosition(m_pullIn ? m_pullIn(target->position(), m_spot) : m_spot);
    m_placed = true;
  }
  if (const Transform* target = lookAt()) own.LookAt(target->position());
}

}  // namespace engine
