#include "game/round/IRunnerRound.h"

#include "engine/core/GameObject.h"

namespace game {

IRunnerRound* FindRunnerRound() {
  const auto found = engine::FindComponents(
      [](const engine::Component& c) { return dynamic_cast<const IRunnerRound*>(&c) != nullptr; }, true);
  return found.empty() ? nullptr : dynamic_cast<IRunnerRound*>(found.front());
}

engine::Event<bool>& IRunnerRound::PopupMessage() {
  // Class-wide, as the HUD subscribes while it is enabled; its handlers go
  // with the objects that added them.
  static engine::Event<bool> popupMessage;
  return popupMessage;
}

}  // namespace game
