#pragma once
// ClaimRewardEffect: the shine behind a reward card, turning about its
// forward axis (the screen's, for UI) by `step` degrees per second from its
// first frame on; counter-clockwise on screen for a positive step.
#include "engine/core/Behaviour.h"

namespace game {

class ClaimRewardEffect final : public engine::Behaviour {
  ENGINE_COMPONENT(game::ClaimRewardEffect)

  float step = 30;

 protected:
  void Update() override;
};

}  // namespace game
