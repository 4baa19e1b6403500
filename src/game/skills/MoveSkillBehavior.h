#pragma once
// MoveSkillBehavior: moves a runner by setting the velocity of the rigid body
// on its object, and turns the character model (child 0) to face the way it
// goes. The player's runner follows the joystick (SetInput); runner bots walk
// the roads of hiding areas (RunTo, MoveTo) or are put in place (TeleportTo).
//
// isMoving is true while the runner is being moved; for the object tagged
// "MainPlayer" it plays and stops the "Footstep" sound. Joystick input moves
// the runner the opposite way of the stick (the camera looks at the room from
// the other side) and tells the round about the player's input; canMove false
// freezes that control until the stick is released. The tutorial's events
// freeze it on every move skill.
//
// A behaviour without a rigid body (an item bot) can only be teleported.
#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/inventory/Room.h"
#include "game/skills/IMoveSkillRound.h"
#include "game/skills/MoveSkillLevel.h"
#include "sdk/input/IHasInput.h"
#include "sdk/input/SceneInterface.h"
#include "sdk/skills/AbstractSkillBehavior.h"
#include "sdk/skills/PercentAttribute.h"

namespace game {

class MoveSkillBehavior final : public sdk::AbstractSkillBehavior<MoveSkillLevel>, public sdk::IHasInput {
  ENGINE_COMPONENT(game::MoveSkillBehavior)

  engine::ReactiveProperty<bool> isMoving{false};
  bool canMove = true;

  // The speed becomes the current one modified by the level's operator and speed.
  void LevelUp(const MoveSkillLevel& level) override;
  const sdk::PercentAttribute& Speed() const { return _speed; }

  // Follows the input's move and rest streams until UnSubscribeInput.
  void SetInput(sdk::IInput* input) override;
  // Ends the input subscriptions and sets isMoving false.
  void UnSubscribeInput();

  // One step towards the direction at the current speed (keeping the vertical
  // velocity), with an extra downward pull, and the model turned along it.
  void OnMove(glm::vec3 moveVector);
  // Turns the model to look along the direction's horizontal part.
  void RotateWithDirection(glm::vec3 moveVector);
  // Walks to the point, one step per frame, until within 1 m (or hide-and-seek
  // begins); isMoving is true on the way.
  void MoveTo(glm::vec3 point);
  // Walks the area's road point by point and stops on its last point; after
  // that isMoving publishes no more.
  void RunTo(const Area& area);
  // Puts the runner on the last point of the area's road.
  void TeleportTo(const Area& area);

  void DisableMove() { canMove = false; }
  // Freezes at once, like DisableMove.
  void StartDisableMoveInTwoSecond() { canMove = false; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnMoveInput(glm::vec3 moveVector);
  void OnJoystickReleased();
  engine::Routine MoveToRoutine(glm::vec3 point);
  engine::Rigidbody& Body() const;
  bool IsHideAndSeek();

  sdk::PercentAttribute _speed;
  engine::Ref<engine::Rigidbody> _rigidbody;
  engine::CompositeDisposable _disposables;
  sdk::SceneInterface<IMoveSkillRound> _gameRoundController;
  engine::Disposable _footsteps;
  engine::EventToken _jumpInTutorial = 0, _hideInTutorial = 0;
};

}  // namespace game
