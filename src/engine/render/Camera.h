#pragma once
// Camera: how the 3D view is seen: perspective (vertical field of view in
// degrees) or orthographic (half the view's height in world units), the
// aspect (width / height, the reference canvas's 1080 / 1920 until set), the
// clip planes, the colour the view is cleared to and the see-through target
// (the object that see-through materials fade around, see the renderer; none
// by default). It looks along its object's +Z with its +Y up.
//
// The matrices follow the GL conventions the renderer uses: view space looks
// down -Z, and the projection maps the view volume to -1..1 on every axis.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Camera final : public Behaviour {
  ENGINE_COMPONENT(engine::Camera)

  static constexpr float kDefaultAspect = 1080.0f / 1920.0f;

  // The first enabled camera tagged "MainCamera", or nullptr.
  static Camera* main();

  float fieldOfView() const { return m_fieldOfView; }
  void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
  bool orthographic() const { return m_orthographic; }
  void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
  float orthographicSize() const { return m_orthographicSize; }
  void SetOrthographicSize(float size) { m_orthographicSize = size; }
  float aspect() const { return m_aspect; }
  // Throws unless positive.
  void SetAspect(float aspect);
  float nearClipPlane() const { return m_near; }
  float farClipPlane() const { return m_far; }
  // Throws unless 0 < near < far.
  void SetClipPlanes(float nearPlane, float farPlane);
  glm::vec4 backgroundColor() const { return m_backgroundColor; }
  void SetBackgroundColor(glm::vec4 color) { m_backgroundColor = color; }
  Transform* seeThroughTarget() const { return m_seeThroughTarget.get(); }
  void SetSeeThroughTarget(Transform* target) { m_seeThroughTarget = Ref<Transform>(target); }

  glm::mat4 projectionMatrix() const;
  glm::mat4 worldToCameraMatrix() const;

 private:
  float m_fieldOfView = 60;
  bool m_orthographic = false;
  float m_orthographicSize = 5;
  float m_aspect = kDefaultAspect;
  float m_near = 0.3f;
  float m_far = 1000;
  glm::vec4 m_backgroundColor{0.19f, 0.30f, 0.47f, 1};
  Ref<Transform> m_seeThroughTarget;
};

}  // namespace engine
