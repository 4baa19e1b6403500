/*
 * Finds the scene's main camera and builds the two matrices that take a world point to clip space:
 * the view matrix first, then the projection. The setters reject values that would make the
 * projection degenerate.
 */
#include "engine/render/Camera.h"

#include <stdexcept>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace engine {

Camera* Camera::main() {
  for (Camera* camera : FindObjectsOfType<Camera>())
    if (camera->enabled() && camera->gameObject().CompareTag("MainCamera")) return camera;
  return nullptr;
}

void Camera::SetAspect(float aspect) {
  // Written as a negation so that NaN, which fails every comparison, is refused too; the clip
  // plane check works the same way.
  if (!(aspect > 0)) throw std::invalid_argument("Camera: the aspect must be positive, not " + std::to_string(aspect));
  m_aspect = aspect;
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
  if (!(nearPlane > 0 && nearPlane < farPlane))
    throw std::invalid_argument("Camera: clip planes need 0 < near < far, not " + std::to_string(nearPlane) + " and " +
                                std::to_string(farPlane));
  m_near = nearPlane;
  m_far = farPlane;
}

glm::mat4 Camera::projectionMatrix() const {
  if (m_orthographic) {
    // The size fixes the height and the aspect only the width: size 5 at aspect 0.5625 shows 10
    // units high and 5.625 wide.
    const float halfWidth = m_orthographicSize * m_aspect;
    return glm::ortho(-halfWidth, halfWidth, -m_orthographicSize, m_orthographicSize, m_near, m_far);
  }
  return glm::perspective(glm::radians(m_fieldOfView), m_aspect, m_near, m_far);
}

glm::mat4 Camera::worldToCameraMatrix() const {
  // The world looks along +Z, GL's view space along -Z: flip z after undoing
  // the camera's pose (scale is not part of a view).
  const Transform& t = transform();
  const glm::mat4 pose = glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation());
  // The inverse pose is applied first: a point 3 units ahead of the camera gets z = 3, and the
  // flip makes it -3.
  return glm::scale(glm::mat4(1), {1, 1, -1}) * glm::inverse(pose);
}

}  // namespace engine
