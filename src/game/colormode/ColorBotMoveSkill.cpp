/*
 * Drives a navigation agent toward one goal and watches the distance every frame. MoveTo raises
 * isMoving and starts the walking routine, which hands the goal to the agent, then lowers the flag
 * and stops the agent on arrival.
 */
#include "game/colormode/ColorBotMoveSkill.h"

#include "engine/core/GameObject.h"

namespace game {

void ColorBotMoveSkillBehavior::Awake() {
  auto* agent = gameObject().GetComponent<engine::NavMeshAgent>();
  _navmesh = agent ? *agent : gameObject().AddComponent<engine::NavMeshAgent>();
}

void ColorBotMoveSkillBehavior::MoveTo(glm::vec3 point) {
  isMoving.SetValue(true);
  StopRoutine(_walk);
  _walk = StartRoutine(MoveToRoutine(point));
}

engine::Routine ColorBotMoveSkillBehavior::MoveToRoutine(glm::vec3 point) {
  bool arrived = false;
  MoveToPositionBasedOnNavMesh(point);
  while (true) {
    if (arrived) {
      isMoving.SetValue(false);
      if (_navmesh) _navmesh->SetIsStopped(true);
      co_return;
    }
    if (glm::length(transform().position() - point) <= 1) arrived = true;
    co_await engine::NextFrame();
  }
}

// The speed is handed to the agent at each call, so a LevelUp during a walk takes effect from the
// next one.
void ColorBotMoveSkillBehavior::MoveToPositionBasedOnNavMesh(glm::vec3 position) {
  if (!_navmesh) return;
  _navmesh->SetIsStopped(false);
  _navmesh->SetDestination(position);
  _navmesh->SetSpeed(_moveSpeed);
}

void ColorBotMoveSkillBehavior::StopMove() {
  if (_navmesh) {
    _navmesh->SetIsStopped(true);
    _navmesh->SetDestination(transform().position());
  }
  isMoving.SetValue(false);
}

}  // namespace game
