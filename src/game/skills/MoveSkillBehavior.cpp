/*
 * Drives the runner by writing velocities to its rigid body, from two sources that meet in OnMove:
 * the input streams through OnMoveInput, and the per-frame MoveToRoutine. isMoving links the
 * parts: its changes start and stop the footstep sound, and its fall to false tells RunTo to go on
 * along the road. Awake must have found the rigid body before any movement, since Body() throws
 * without it.
 */
#include "game/skills/MoveSkillBehavior.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "game/skills/TutorialEvents.h"
#include "sdk/input/IInput.h"
#include "services/audio/AudioManager.h"
#include "services/constants/Constants.h"

namespace game {

using services::Constants;

void MoveSkillBehavior::Awake() { _rigidbody = gameObject().GetComponent<engine::Rigidbody>(); }

void MoveSkillBehavior::OnEnable() {
  _jumpInTutorial = TutorialEvents::JumpInTutorialMode().Subscribe([this] { StartDisableMoveInTwoSecond(); });
  _hideInTutorial = TutorialEvents::HideInTutorialMode().Subscribe([this] { DisableMove(); });
  // Replaced at each enabling; it outlives disabling so that the last stop is heard.
  _footsteps = isMoving.Where([this](const bool&) { return gameObject().CompareTag(Constants::MAIN_PLAYER_TAG); })
                   .Subscribe([](bool moving) {
                     services::AudioManager* audio = services::AudioManager::Peek();
                     // There may be no audio manager, so the sound is skipped rather than forced.
                     if (!audio) return;
                     if (moving)
                       audio->PlaySound(Constants::FOOTSTEP_SOUND);
                     else
                       audio->StopSound(Constants::FOOTSTEP_SOUND);
                   });
}

void MoveSkillBehavior::OnDisable() {
  TutorialEvents::JumpInTutorialMode().Unsubscribe(_jumpInTutorial);
  TutorialEvents::HideInTutorialMode().Unsubscribe(_hideInTutorial);
}

void MoveSkillBehavior::OnDestroy() {
  // Goes before the footstep subscription is disposed, so that a runner destroyed in motion still
  // has its sound stopped.
  UnSubscribeInput();
  _footsteps.Dispose();
}

void MoveSkillBehavior::LevelUp(const MoveSkillLevel& level) {
  // The result is stored back, so with an operator other than Override repeated calls build on
  // each other.
  _speed = _speed.GetModifiedAttribute(level.modifierOperator, level.Speed());
}

// Only adds subscriptions; call UnSubscribeInput before changing inputs, or both would drive the
// runner.
void MoveSkillBehavior::SetInput(sdk::IInput* input) {
  if (!input) return;
  input->MoveStream().Subscribe([this](const glm::vec3& v) { OnMoveInput(v); }).AddTo(_disposables);
  input->DontHasJoystickInput().Subscribe([this](const bool&) { OnJoystickReleased(); }).AddTo(_disposables);
}

void MoveSkillBehavior::UnSubscribeInput() {
  _disposables.Clear();
  isMoving.SetValue(false);
}

void MoveSkillBehavior::OnMoveInput(glm::vec3 moveVector) {
  // A frozen runner still passes through OnMove: the zero vector stops it horizontally, while its
  // fall and its facing are kept.
  if (!canMove) moveVector = glm::vec3(0);
  if (IMoveSkillRound* round = _gameRoundController.Get()) round->FireRunStateWhenFirstInput();
  isMoving.SetValue(true);
  OnMove(-moveVector);
}

void MoveSkillBehavior::OnJoystickReleased() {
  canMove = true;  // lifting the finger ends a tutorial freeze
  isMoving.SetValue(false);
  engine::Rigidbody& body = Body();
  // Keeping y lets a jump or fall go on after the stick is released.
  body.SetVelocity({0, body.velocity().y, 0});
}

void MoveSkillBehavior::OnMove(glm::vec3 moveVector) {
  const float length = glm::length(moveVector);
  // Normalising makes the pace independent of the vector's length: (3, 0, 4) has length 5 and
  // direction (0.6, 0, 0.8), which at speed 5 gives x = 3 and z = 4. Below the threshold the
  // direction is zero, which avoids dividing by zero.
  const glm::vec3 direction = length > 1e-5f ? moveVector / length : glm::vec3(0);
  const float speed = _speed.Point();
  engine::Rigidbody& body = Body();
  body.SetVelocity({direction.x * speed, body.velocity().y, direction.z * speed});
  // The engine's gravity pulls once; this pulls again, harder for heavier runners.
  body.AddForce(engine::Physics::gravity() * body.mass() * body.mass());
  RotateWithDirection(moveVector);
}

void MoveSkillBehavior::RotateWithDirection(glm::vec3 moveVector) {
  const glm::vec3 flat(moveVector.x, 0, moveVector.z);
  // Without a horizontal part there is no heading to look along, so the model keeps its last one.
  if (glm::dot(moveVector, moveVector) < 1e-10f || glm::dot(flat, flat) < 1e-10f) return;
  transform().GetChild(Constants::MODEL_CHARACTER_INDEX).SetRotation(engine::math::LookRotation(flat));
}

void MoveSkillBehavior::MoveTo(glm::vec3 point) {
  // Raised before the walk starts, so that its later fall marks the arrival RunTo waits for.
  isMoving.SetValue(true);
  StartRoutine(MoveToRoutine(point));
}

engine::Routine MoveSkillBehavior::MoveToRoutine(glm::vec3 point) {
  bool arrived = false;
  while (!arrived) {
    OnMove(point - transform().position());
    // The distance includes height, so a point must lie within 1 m of the object's own position in
    // all three axes together. In hide-and-seek a walk ends after a single step, whatever the
    // distance left.
    if (glm::distance(transform().position(), point) <= 1 || IsHideAndSeek()) {
      arrived = true;
      Body().SetVelocity(glm::vec3(0));
    }
    co_await engine::NextFrame();
  }
  isMoving.SetValue(false);
}

void MoveSkillBehavior::RunTo(const Area& area) {
  struct Walk {
    std::shared_ptr<const std::vector<glm::vec3>> road;
    std::size_t reached = 0;  // points walked so far
  };
  // The counter is shared with the callback and outlives this call. On a road of three points,
  // stops send the runner to points 0, 1 and 2, and the next stop finds reached == 3 and ends the
  // walk; an empty road ends it at the first stop.
  auto walk = std::make_shared<Walk>(Walk{area.road});
  // Each time the runner stands (at once, if it stands now), on to the next point.
  isMoving
      .Subscribe([this, walk](bool moving) {
        if (moving) return;
        if (walk->reached == walk->road->size()) {
          isMoving.Dispose();
          return;
        }
        MoveTo((*walk->road)[walk->reached++]);
      })
      .AddTo(gameObject());
}

void MoveSkillBehavior::TeleportTo(const Area& area) {
  if (area.road->empty())
    throw std::logic_error("MoveSkillBehavior: the area '" + area.Name() + "' has no road to teleport to");
  transform().SetPosition(area.road->back());
}

engine::Rigidbody& MoveSkillBehavior::Body() const {
  // The body is looked up once, in Awake, so one added later is not found here.
  if (!_rigidbody) throw std::logic_error("MoveSkillBehavior: '" + gameObject().name() + "' has no Rigidbody to move");
  return *_rigidbody;
}

bool MoveSkillBehavior::IsHideAndSeek() {
  IMoveSkillRound* round = _gameRoundController.Get();
  return round && round->IsHideAndSeek();
}

}  // namespace game
