#pragma once
// FadeAnimation: a pulsing fade. From its first frame the alpha of its mesh
// renderer's material (the renderer's own copy) swings to _endValue over
// _time seconds with an out-flash ease, and back, forever. A FadeAnimation on
// an object without a MeshRenderer is an authoring fault (std::logic_error).
#include "engine/core/Behaviour.h"

namespace game {

class FadeAnimation final : public engine::Behaviour {
  ENGINE_COMPONENT(game::FadeAnimation)

  float _time = 1;  // seconds one way
  float _endValue = 0.5f;

 protected:
  void Start() override;
};

}  // namespace game
