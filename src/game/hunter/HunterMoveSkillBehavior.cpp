/*
 * Sends the hunter's agent to a target and turns its distance into the IsArrival flag. FixedUpdate
 * and the stuck routine both measure against _huntItemPosition and end a walk through
 * ArrivalTargetItem. They share _currentDistance, which FixedUpdate writes and the routine only
 * compares.
 */
#include "game/hunter/HunterMoveSkillBehavior.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/utils/Functions.h"
#include "sdk/game/AbstractGameManager.h"

namespace game {

namespace {

// Won and Lost are substates of End, so the game has ended in any of them.
bool GameHasEnded() {
  // Without a manager the answer is false, so the stuck routine goes on ticking.
  sdk::AbstractGameManager* manager = sdk::AbstractGameManager::Peek();
  return manager && manager->StateMachine().IsInState(sdk::GameState::End);
}

}  // namespace

void HunterMoveSkillBehavior::Awake() {
  _navmesh = gameObject().GetComponent<engine::NavMeshAgent>();
  if (!_navmesh) throw std::logic_error("HunterMoveSkillBehavior: '" + gameObject().name() + "' has no NavMeshAgent");
  // Counting first keeps GetChild(0) off a childless object, which then falls into the exception
  // below.
  if (transform().childCount() > 0) _animator = transform().GetChild(0).gameObject().GetComponent<engine::Animator>();
  if (!_animator)
    throw std::logic_error("HunterMoveSkillBehavior: child 0 of '" + gameObject().name() +
                           "' (the model) has no Animator");
}

void HunterMoveSkillBehavior::MoveToPosition(glm::vec3 position) {
  // Undoes the stop that the last arrival left on the agent.
  _navmesh->SetIsStopped(false);
  _huntItemPosition = position;
  _navmesh->SetDestination(position);
  _navmesh->SetSpeed(_moveSpeed);
  IsArrival.SetValue(false);
}

void HunterMoveSkillBehavior::ArrivalTargetItem() {
  _navmesh->SetIsStopped(true);
  _navmesh->SetDestination(transform().position());
  IsArrival.SetValue(true);
}

void HunterMoveSkillBehavior::FixedUpdate() {
  // Skips the check after arrival, so ArrivalTargetItem is not repeated at each physics step.
  if (IsArrival.Value()) return;
  _currentDistance = DistanceToTarget();
  // The bound is exclusive: with 5 m, a distance of 5.0 keeps walking and 4.9 arrives.
  if (_currentDistance < _distanceToStop) ArrivalTargetItem();
}

engine::Routine HunterMoveSkillBehavior::HandleStuckNavmesh() {
  while (!GameHasEnded()) {
    // Exactly equal: the agent has not moved since the last physics step measured it.
    if (DistanceToTarget() == _currentDistance && _animator->GetCurrentStateInfo(0).IsName("Run")) ArrivalTargetItem();
    engine::Log::Info("HANDLE STUCK!");
    co_await engine::WaitForSeconds(0.1);
  }
}

float HunterMoveSkillBehavior::DistanceToTarget() const {
  return Functions::DistanceXZ(_huntItemPosition, transform().position());
}

}  // namespace game
