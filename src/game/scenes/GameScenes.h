#pragma once
// The game's scenes, one builder each: "LoadingScene" (the first),
// "LobbyScene" and the three round scenes "Game", "HunterGame" and
// "ColorRunnerGame".
#include "engine/core/Runtime.h"
#include "game/content/GameContent.h"

namespace game {

// Registers every scene builder; the builders read the content, which must
// outlive the runtime's scenes.
void RegisterGameScenes(engine::Runtime& runtime, GameContent& content);

}  // namespace game
