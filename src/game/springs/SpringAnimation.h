#pragma once
// SpringAnimation: the bounce of a spring pad. From its first frame it holds
// the animator on its own object and sets its trigger "Bounce" whenever a
// collider tagged "Player" enters its trigger. (The runners' jump sets
// "Bounce" on its own when it launches from a pad.)
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"

namespace game {

class SpringAnimation final : public engine::Behaviour {
  ENGINE_COMPONENT(game::SpringAnimation)

  static constexpr std::string_view PLAYER_TAG = "Player";
  static constexpr std::string_view BOUNCE_TRIGGER = "Bounce";

  engine::Ref<engine::Animator> springAnimator;

  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void Start() override { springAnimator = gameObject().GetComponent<engine::Animator>(); }
};

}  // namespace game
