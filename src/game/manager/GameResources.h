#pragma once
// GameResources: the behaviour beside the game manager that references every
// settings asset of the game (filled from the content's manifest).
#include "engine/core/Behaviour.h"
#include "game/content/GameContent.h"

namespace game {

class GameResources : public engine::Behaviour, public ResourceFields {
  ENGINE_COMPONENT(game::GameResources)
  explicit GameResources(const ResourceFields& fields) : ResourceFields(fields) {}
};

}  // namespace game
