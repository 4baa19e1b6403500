#pragma once
// One builder function per scene (each in its own file).
#include "game/content/GameContent.h"

namespace game {

void BuildLoadingScene(GameContent& content);
void BuildLobbyScene(GameContent& content);
void BuildRunnerRoundScene(GameContent& content);
void BuildHunterRoundScene(GameContent& content);
void BuildColorRunnerRoundScene(GameContent& content);

}  // namespace game
