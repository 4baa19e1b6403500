/*
 * Answers the events of the hands with a sound followed by a call on the parent's controller.
 * Start has to find that controller before the events are registered, because the handlers keep
 * the pointer read at registration.
 */
#include "game/hunterround/AnimationEventHunterPlayer.h"

#include "game/hunterround/HunterPlayerController.h"
#include "services/audio/AudioManager.h"
#include "services/constants/Constants.h"

namespace game {

using services::Constants;

void AnimationEventHunterPlayer::Start() {
  if (engine::Transform* parent = transform().parent())
    _hunterPlayerController = parent->gameObject().GetComponent<HunterPlayerController>();
}

void AnimationEventHunterPlayer::RegisterAnimationEvents(engine::AnimationEvents& events) {
  HunterPlayerController* player = _hunterPlayerController.get();
  const auto step = [player](std::string_view sound, void (HunterPlayerController::*next)()) {
    // Captures by value, since the handler outlives this call. A missing audio manager drops only
    // the sound, and a missing controller only the step.
    return [player, sound, next] {
      if (auto* audio = services::AudioManager::Peek()) audio->PlaySound(sound);
      if (player) (player->*next)();
    };
  };
  events.On("OnCatchItem", step(Constants::SCAN_SOUND, &HunterPlayerController::CatchItem));
  events.On("OnThrowItem", step(Constants::THROWING_SOUND, &HunterPlayerController::ThrowItem));
  events.On("OnEndEatRunner", step(Constants::BITE_SOUND, &HunterPlayerController::EndEatRunner));
}

}  // namespace game
