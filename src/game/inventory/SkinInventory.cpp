/*
 * Lookups scan Items() in order, so the first match wins if two skins share a name.
 */
#include "game/inventory/SkinInventory.h"

#include <stdexcept>

namespace game {

Skin& SkinInventory::GetSkin(int32_t itemId) {
  for (Skin* skin : Items())
    if (skin->Id() == itemId) return *skin;
  throw std::logic_error("no skin has id " + std::to_string(itemId));
}

Skin& SkinInventory::GetSkinByName(std::string_view name) {
  for (Skin* skin : Items())
    if (skin->name == name) return *skin;
  throw std::logic_error("no skin is named \"" + std::string(name) + "\"");
}

// Keeps the inventory's order; the result is empty when no skin has the type.
std::vector<Skin*> SkinInventory::GetSkinsByType(SkinType type) {
  std::vector<Skin*> skins;
  for (Skin* skin : Items())
    if (skin->type == type) skins.push_back(skin);
  return skins;
}

void LoadedSkinInventory::Load() {
  std::vector<Skin*> skins;
  for (SkinSettings* settings : m_settings) {
    // The list points into the settings objects, so they must outlive the inventory.
    settings->skin.LoadPlayerPrefs("");
    skins.push_back(&settings->skin);
  }
  SetItems(std::move(skins));
  LoadActivatedItem(m_default->skin.Id());
}

}  // namespace game
