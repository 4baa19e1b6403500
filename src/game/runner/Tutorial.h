#pragma once
// Tutorial: the jump and hide hints of the first round. Each hint is raised
// once, when the player comes within its radius of its spot (by default the
// room model's markers "JumpTutorialDetect" and "HideTutorialDetect"); after
// the first round the tutorial switches itself off.
#include "engine/core/GameObject.h"

namespace game {

class Tutorial : public engine::Behaviour {
  ENGINE_COMPONENT(game::Tutorial)

  engine::Ref<engine::Transform> jumpTutorialDetect;
  engine::Ref<engine::Transform> hideTutorialDetect;
  float radiusJumpDetect = 7.8f;
  float radiusHideDetect = 0.2f;
  bool jumpTutorialPopuped = false;
  bool hideTutorialPopuped = false;

 protected:
  void Start() override;
  void Update() override;

 private:
  // Whether a collider of the object tagged as the player is within radius.
  bool PlayerNear(const engine::Transform& spot, float radius);

  engine::Ref<engine::GameObject> player;  // found on first need
};

}  // namespace game
