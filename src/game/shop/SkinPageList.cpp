/*
 * Fills a carousel as it wakes, so that skins[i] and the i-th card made here stand for the same
 * skin.
 */
#include "game/shop/SkinPageList.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/manager/GameManager.h"

namespace game {

void SkinPageList::Awake() {
  _list = GetComponent<engine::PageSnapList>();
  if (!_list || !_list->content())
    throw std::logic_error("SkinPageList: its object needs a PageSnapList with a content");
  GameManager& manager = GameManager::Instance();
  // Taken once: a skin that joins the inventory later gets no card here.
  skins = skinType == SkinType::Runner ? manager.RunnerSkinInventory().Skins() : manager.HunterSkinInventory().Skins();
  for (const Skin* skin : skins)
    engine::Instantiate(*_cardTemplate, &_list->content()->transform()).SetName(skin->Name());
}

}  // namespace game
