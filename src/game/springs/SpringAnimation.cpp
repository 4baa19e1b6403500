/*
 * Passes a player's entry on to the animator, and does nothing without one.
 */
#include "game/springs/SpringAnimation.h"

#include "engine/physics/Collider.h"

namespace game {

void SpringAnimation::OnTriggerEnter(engine::Collider& other) {
  if (springAnimator && other.gameObject().CompareTag(PLAYER_TAG)) springAnimator->SetTrigger(BOUNCE_TRIGGER);
}

}  // namespace game
