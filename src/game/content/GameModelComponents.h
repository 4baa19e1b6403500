#pragma once
// The game's own component kinds in model prefabs, on top of the engine's:
//   {"type": "SpringProperties", "jumpSpeed": 8, "jumpGravity": 13}
//   {"type": "ArrowAnimation"}, {"type": "UILookatCamera"}  (game/effects)
#include "engine/assets/ModelComponentKinds.h"

namespace game {

// The engine's kinds plus the game's.
engine::ModelComponentKinds GameModelComponents();

}  // namespace game
