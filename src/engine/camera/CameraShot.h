#pragma once
// CameraShot: what a virtual camera asks of the real camera: a pose and,
// when it has one, a lens.
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct CameraLens {
  float fieldOfView = 60;      // degrees, vertical (perspective cameras)
  float orthographicSize = 5;  // half the view's height (orthographic cameras)
  friend bool operator==(const CameraLens&, const CameraLens&) = default;
};

struct CameraShot {
  glm::vec3 position{0, 0, 0};
  glm::quat rotation{1, 0, 0, 0};
  std::optional<CameraLens> lens;  // none: the real camera keeps its own
};

}  // namespace engine
