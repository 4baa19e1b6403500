#pragma once
// HunterMoveSkillBehavior: walks the hunter to a target with the NavMeshAgent
// on its object and publishes arrival in IsArrival. The hunter has arrived
// once its horizontal distance to the target is below the stopping distance
// (5 m by default: it stops in front of an item, not on it); height does not
// count. Arrival stops the agent where it stands.
//
// A target the agent cannot get near leaves it standing still short of it;
// the stuck check (HandleStuckNavmesh) declares arrival for a hunter whose
// distance to the target has not changed since the last physics step while
// its model's animator plays "Run".
//
// Needs, when added: a NavMeshAgent on the object and an Animator on child 0
// (the hunter's model).
#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/hunter/HunterMoveSkillLevel.h"
#include "sdk/skills/AbstractSkillBehavior.h"

namespace game {

class HunterMoveSkillBehavior : public sdk::AbstractSkillBehavior<HunterMoveSkillLevel> {
  ENGINE_COMPONENT(game::HunterMoveSkillBehavior)

  static constexpr float DISTANCE_TO_ITEM_STOP = 5;

  // True from arrival until the next MoveToPosition; each arrival publishes
  // true once.
  engine::ReactiveProperty<bool> IsArrival{false};

  void LevelUp(const HunterMoveSkillLevel& level) override { _moveSpeed = level.Speed(); }
  void SetDistanceToStop(float distance) { _distanceToStop = distance; }

  // Walks to position at the level's speed; IsArrival becomes false.
  void MoveToPosition(glm::vec3 position);
  // Stops the agent where the hunter stands; IsArrival becomes true.
  void ArrivalTargetItem();
  // The stuck check: every 0.1 s, until the game has ended, declares arrival
  // for a hunter that stands still in "Run", and logs "HANDLE STUCK!" at each
  // tick (the log's heartbeat of the hunter's walk). Start it on this
  // behaviour or another on the same object.
  engine::Routine HandleStuckNavmesh();

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  float DistanceToTarget() const;

  float _moveSpeed = 0;
  engine::Ref<engine::NavMeshAgent> _navmesh;
  engine::Ref<engine::Animator> _animator;
  float _currentDistance = 0;
  float _distanceToStop = DISTANCE_TO_ITEM_STOP;
  glm::vec3 _huntItemPosition{0};
};

}  // namespace game
