#pragma once
// The parts of a runner's object, found by position (services::Constants):
// child 0 the character model, 1 the item model it disguises as, 2 the
// floating name label, 3 the arrow above the player.
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"

namespace game {

// Child number index of the runner; a missing child is an authoring fault
// (std::logic_error naming the runner).
engine::GameObject& RunnerChild(const engine::GameObject& runner, int index);

// Colours the outline on child 0 of an item's object (where the room
// controller puts it) and refreshes it; an item without one is left alone.
void SetItemOutlineColor(const engine::GameObject& itemObject, glm::vec4 color);

}  // namespace game
