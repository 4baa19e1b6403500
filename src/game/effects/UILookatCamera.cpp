/*
 * Keeps a usable main camera in _camera and copies its view direction in LateUpdate, after moves
 * made in Update.
 */
#include "game/effects/UILookatCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

void UILookatCamera::LateUpdate() {
  if (!_camera || !_camera->isActiveAndEnabled() || !_camera->gameObject().CompareTag("MainCamera"))
    _camera = engine::Camera::main();
  if (!_camera) return;
  const engine::Transform& view = _camera->transform();
  transform().SetRotation(engine::math::LookRotation(view.forward(), view.up()));
}

}  // namespace game
