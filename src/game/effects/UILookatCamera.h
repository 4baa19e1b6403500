#pragma once
// UILookatCamera: a billboard. After every frame's updates it turns its object
// to look along the main camera's forward direction, with the camera's up, so
// a label floating over a runner stays parallel to the screen. Without a main
// camera it stays as it is.
#include "engine/core/Behaviour.h"

namespace game {

class UILookatCamera final : public engine::Behaviour {
  ENGINE_COMPONENT(game::UILookatCamera)

 protected:
  void LateUpdate() override;
};

}  // namespace game
