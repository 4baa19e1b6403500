/*
 * Registers the three fixed sets by name, then one shared picture under each name the rooms give
 * their special item.
 */
#include "game/sprites/GameSprites.h"

#include "engine/gles/SpriteLibrary.h"
#include "game/content/GameContent.h"
#include "game/sprites/SpriteSets.h"

namespace game {

void RegisterGameSprites(engine::SpriteLibrary& sprites, const GameContent& content) {
  // Each set is a copy, so its painters can be moved out.
  for (sprites::Painters set : {sprites::FrameSprites(), sprites::ButtonSprites(), sprites::ShopSprites()})
    for (auto& [name, painter] : set) sprites.Register(name, std::move(painter));
  for (const auto& [key, settings] : content.resources.AllRoomSettings)
    if (const std::string& name = settings->room.specialItemSprite; !name.empty())
      sprites.Register(name, sprites::SpecialItem);
}

}  // namespace game
