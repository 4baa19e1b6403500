#pragma once
// JumpSkillBehavior: launches the runner when it touches a spring. A spring,
// as the jump reads it: the touched collider is tagged "Spring"; the nearest
// animator on it or above it has the trigger "Bounce"; the collider's
// grandparent carries SpringProperties (launch speed and gravity) and its
// child 0 marks the landing point.
//
// The flight is the steeper of the two parabolas from the collider to the
// landing point. The rigid body is placed on it every physics step at 1.5
// times the parabola's own pace, so a 0.9 s flight lasts 0.6 s; meanwhile the
// runner's move skill (if any) has canMove false. On landing the body keeps a
// velocity of 1 m/s along the flight, the model's animator plays "Run" and
// isJumping turns false. isJumping is true from the contact to the landing.
//
// Needs, when added: a Rigidbody on the object.
#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/skills/JumpSkillLevel.h"
#include "game/utils/Parabola.h"
#include "sdk/skills/AbstractSkillBehavior.h"

namespace game {

class JumpSkillBehavior final : public sdk::AbstractSkillBehavior<JumpSkillLevel> {
  ENGINE_COMPONENT(game::JumpSkillBehavior)

  static constexpr std::string_view SPRING_TAG = "Spring";
  static constexpr std::string_view BOUNCE_TRIGGER = "Bounce";
  // How much faster than the parabola's own time the jump plays.
  static constexpr float JUMP_PACE = 1.5f;

  float jumpSpeed = 13;    // launch speed, m/s; the last spring's
  float jumpGravity = 13;  // downward acceleration of the flight, m/s²; the last spring's
  engine::ReactiveProperty<bool> isJumping{false};

  void LevelUp(const JumpSkillLevel&) override {}
  // Plots the flight from start to end at jumpSpeed under jumpGravity and
  // starts the jump. Throws std::runtime_error "No valid solution for
  // parabola" when the speed cannot reach the end.
  void CalculateTrajectory(glm::vec3 startPos, glm::vec3 endPos);
  void SetIsJumping(bool value) { isJumping.SetValue(value); }

  // A spring contact. A "Spring" collider without SpringProperties on its
  // grandparent, or without a landing point, is an authoring fault
  // (std::logic_error); so is a spring that cannot reach its landing point.
  // Either way isJumping ends false.
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void Awake() override;

 private:
  engine::Routine Jump(Parabola parabola, float flightTime);

  engine::Ref<engine::Rigidbody> _rigidbody;
  engine::Ref<engine::Animator> _animator;
};

}  // namespace game
