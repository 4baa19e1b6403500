// The hunter round scene: for now it holds its round's UI root, under which
// the round's panels live.
#include "engine/core/GameObject.h"
#include "game/scenes/SceneBuilders.h"

namespace game {

void BuildHunterRoundScene(GameContent&) { engine::GameObject::Create("GameRoundHunterUIScene"); }

}  // namespace game
