#pragma once
// What the bots of a round are dressed in and called, the same in the three
// modes: every runner skin but the player's activated one, and the game's
// list of names, each shuffled by the game's generator (the skins first).
#include <string>
#include <vector>

#include "game/inventory/Skin.h"

namespace game {

void ShuffleBotSkinsAndNames(std::vector<Skin*>& runnerSkins, std::vector<std::string>& listNames);

}  // namespace game
