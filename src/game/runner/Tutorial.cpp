/*
 * Watches the player's distance to two marked spots and raises a tutorial event at each. Start
 * settles the spots or switches the object off; Update then polls until both events have been
 * raised.
 */
#include "game/runner/Tutorial.h"

#include "engine/physics/Collider.h"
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
    if (engine::GameObject* spot = engine::GameObject::Find("JumpTutorialDetect"))
      jumpTutorialDetect = spot->transform();
  // If no marker is found the reference stays empty, and Update skips that hint.
  if (!hideTutorialDetect)
    if (engine::GameObject* spot = engine::GameObject::Find("HideTutorialDetect"))
      hideTutorialDetect = spot->transform();
}

bool Tutorial::PlayerNear(const engine::Transform& spot, float radius) {
  if (!player) {
    engine::GameObject* found = engine::GameObject::FindWithTag(services::Constants::MAIN_PLAYER_TAG);
    if (!found) return false;
    player = *found;
  }
  if (!player->activeInHierarchy() || player->IsMarkedForDestroy()) return false;
  const glm::vec3 centre = spot.position();
  // Measured from the collider's nearest point, not the player's origin, so a spot inside a
  // collider is at distance 0. One enabled collider in reach is enough.
  for (engine::Collider* collider : player->GetComponents<engine::Collider>())
    if (collider->enabled() && glm::distance(collider->ClosestPoint(centre), centre) <= radius) return true;
  return false;
}

void Tutorial::Update() {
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
