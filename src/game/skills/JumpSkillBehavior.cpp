/*
 * Carries a runner through a spring jump. OnTriggerEnter checks the spring and copies its speed
 * and gravity, which CalculateTrajectory then reads to plot the flight, and the Jump routine moves
 * the body along it in physics steps. isJumping is raised at contact and lowered by the routine's
 * end or by a failure path.
 */
#include "game/skills/JumpSkillBehavior.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/skills/MoveSkillBehavior.h"
#include "game/springs/SpringProperties.h"
#include "services/audio/AudioManager.h"
#include "services/constants/Constants.h"

namespace game {

using services::Constants;

void JumpSkillBehavior::Awake() {
  _rigidbody = gameObject().GetComponent<engine::Rigidbody>();
  if (!_rigidbody) throw std::logic_error("JumpSkillBehavior: '" + gameObject().name() + "' has no Rigidbody");
}

void JumpSkillBehavior::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(SPRING_TAG)) return;
  if (auto* animator = other.GetComponentInParent<engine::Animator>()) animator->SetTrigger(BOUNCE_TRIGGER);
  // Raised before the checks below, so each failure has to lower it again before throwing.
  SetIsJumping(true);

  engine::Transform* pad = other.transform().parent();
  engine::Transform* spring = pad ? pad->parent() : nullptr;
  auto* properties = spring ? spring->gameObject().GetComponent<SpringProperties>() : nullptr;
  if (!properties || spring->childCount() == 0) {
    SetIsJumping(false);
    throw std::logic_error("spring collider '" + other.gameObject().name() +
                           "': its grandparent must carry SpringProperties and the landing point as child 0");
  }
  jumpSpeed = properties->jumpSpeed;
  jumpGravity = properties->jumpGravity;
  try {
    // The flight starts at the collider, not at the runner, so the first step moves the body onto
    // the collider's position.
    CalculateTrajectory(other.transform().position(), spring->GetChild(0).position());
  } catch (const std::runtime_error& e) {
    SetIsJumping(false);
    throw std::runtime_error("spring '" + spring->gameObject().name() + "': " + e.what());
  }
}

void JumpSkillBehavior::CalculateTrajectory(glm::vec3 startPos, glm::vec3 endPos) {
  Parabola parabola;
  const float flightTime = parabola.Plot(startPos, endPos, jumpSpeed, {0, -jumpGravity, 0}, false);
  // Not reached when Plot throws, so a failed plot starts no routine. The parabola goes by value
  // because the routine outlives this call.
  StartRoutine(Jump(parabola, flightTime));
}

engine::Routine JumpSkillBehavior::Jump(Parabola parabola, float flightTime) {
  services::PlaySound(Constants::JUMP_SOUND);
  const engine::Ref<MoveSkillBehavior> move = gameObject().GetComponent<MoveSkillBehavior>();
  // Keeps the move skill from steering the body during the flight.
  if (move) move->canMove = false;
  float timer = 0;
  if (transform().childCount() > Constants::MODEL_CHARACTER_INDEX)
    _animator =
        transform().GetChild(Constants::MODEL_CHARACTER_INDEX).gameObject().GetComponentInChildren<engine::Animator>();
  _rigidbody->SetVelocity(parabola.GetStartVelocity());
  while (timer < flightTime) {
    _rigidbody->MovePosition(parabola.GetPosition(timer));
    // With a physics step of 0.02 s the timer gains 0.03, so a 0.9 s flight takes about 30 steps.
    timer += JUMP_PACE * engine::Time::fixedDeltaTime();
    co_await engine::NextFixedStep();
  }
  // The timer is now at or just past flightTime, so this is the direction at landing.
  _rigidbody->SetVelocity(parabola.GetDirection(timer));
  if (_animator) _animator->Play(Constants::RUN_ANIMATION);
  SetIsJumping(false);
  if (move) move->canMove = true;
}

}  // namespace game
