#pragma once
// UILookatCamera: a billboard. After every frame's updates it turns its object
// to look along the main camera's forward direction, with the camera's up, so
// a label floating over a runner stays parallel to the screen. Without a main
// camera it stays as it is. The camera found is kept while it stays enabled,
// active and tagged "MainCamera" (looking it up searches the scene).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace game {

class UILookatCamera final : public engine::Behaviour {
  ENGINE_COMPONENT(game::UILookatCamera)

 protected:
  void LateUpdate() override;

 private:
  engine::Ref<engine::Camera> _camera;
};

}  // namespace game
