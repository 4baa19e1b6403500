/*
 * Tests components by dynamic_cast, as callers know just the interface; if several match, the
 * first one found is returned.
 */
#include "game/round/IGameRoundController.h"

#include "engine/core/GameObject.h"

namespace game {

IGameRoundController* FindGameRoundController() {
  const auto found = engine::FindComponents(
      [](const engine::Component& c) { return dynamic_cast<const IGameRoundController*>(&c) != nullptr; }, true);
  return found.empty() ? nullptr : dynamic_cast<IGameRoundController*>(found.front());
}

}  // namespace game
