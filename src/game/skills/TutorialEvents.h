#pragma once
// TutorialEvents: the two moments of the runner tutorial, raised once each by
// the tutorial when the player reaches its jump spot and its hide spot. Every
// move skill in the scene freezes its joystick control on either; the
// tutorial's HUD shows its hints on them.
#include "engine/core/Event.h"

namespace game {

struct TutorialEvents {
  static engine::Event<>& JumpInTutorialMode() {
    static engine::Event<> event;
    return event;
  }
  static engine::Event<>& HideInTutorialMode() {
    static engine::Event<> event;
    return event;
  }
};

}  // namespace game
