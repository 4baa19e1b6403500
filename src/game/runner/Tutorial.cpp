/*
 * Checks two spots every frame for the player and raises each one's tutorial event at most once
 * per instance. Start looks up unset spots by name; one that isn't found stays null, and Update
 * skips it.
 */
#include "game/runner/Tutorial.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/manager/GameManager.h"
#include "game/skills/TutorialEvents.h"
#include "services/constants/Constants.h"

namespace game {

void Tutorial::Start() {
  if (GameManager::Instance().IsTutorialDone()) {
    gameObject().SetActive(false);
    return;
  }
  // The spots are markers of the room model, which the round has loaded by now.
  if (!jumpTutorialDetect)
    if (engine::GameObject* spot = engine::GameObject::Find("JumpTutorialDetect")) jumpTutorialDetect = spot->transform();
  if (!hideTutorialDetect)
    if (engine::GameObject* spot = engine::GameObject::Find("HideTutorialDetect")) hideTutorialDetect = spot->transform();
}

bool Tutorial::PlayerNear(const engine::Transform& spot, float radius) {
  // The sphere meets whole colliders, so the player's edge can count while its centre is still
  // beyond radius.
  for (engine::Collider* collider : engine::Physics::OverlapSphere(spot.position(), radius))
    if (collider->gameObject().CompareTag(services::Constants::MAIN_PLAYER_TAG)) return true;
  return false;
}

void Tutorial::Update() {
  // The flag comes first, so the sphere query is no longer made once this hint is out.
  if (!jumpTutorialPopuped && jumpTutorialDetect && PlayerNear(*jumpTutorialDetect, radiusJumpDetect)) {
    jumpTutorialPopuped = true;
    TutorialEvents::JumpInTutorialMode().Invoke();
  }
  if (!hideTutorialPopuped && hideTutorialDetect && PlayerNear(*hideTutorialDetect, radiusHideDetect)) {
    hideTutorialPopuped = true;
    TutorialEvents::HideInTutorialMode().Invoke();
  }
}

}  // namespace game
