#include "game/effects/UILookatCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace game {

void UILookatCamera::LateUpdate() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Transform& view = camera->transform();
  transform().SetRotation(engine::math::LookRotation(view.forward(), view.up()));
}

}  // namespace game
