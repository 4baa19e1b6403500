#pragma once
// Skin inventories: the runner skins and the hunter skins with their
// activated skin ("ActivatedRunnerSkin", "ActivatedHunterSkin").
#include <vector>

#include "game/inventory/Skin.h"
#include "sdk/inventory/AbstractInventory.h"

namespace game {

class SkinInventory : public sdk::AbstractInventory<Skin> {
 public:
  std::string ActivatedItemKey() const override { return "ActivatedRunnerSkin"; }
  void Load() override { SetItems({}); }

  // A copy of the items in order.
  std::vector<Skin*> Skins() { return Items(); }
  // Throws when no skin has the id or name: callers pass ids and names taken
  // from this inventory.
  Skin& GetSkin(int32_t itemId);
  Skin& GetSkinByName(std::string_view name);
  void Own(int32_t itemId) { GetSkin(itemId).Owned(); }
  std::vector<Skin*> GetSkinsByType(SkinType type);
};

// Loads from the settings in their authored order, defaulting to the given skin.
class LoadedSkinInventory : public SkinInventory {
 public:
  LoadedSkinInventory(std::vector<SkinSettings*> settings, SkinSettings* defaultSettings)
      : m_settings(std::move(settings)), m_default(defaultSettings) {}
  void Load() override;

 private:
  std::vector<SkinSettings*> m_settings;
  SkinSettings* m_default;
};

class RunnerSkinInventory : public LoadedSkinInventory {
 public:
  using LoadedSkinInventory::LoadedSkinInventory;
};

class HunterSkinInventory : public LoadedSkinInventory {
 public:
  using LoadedSkinInventory::LoadedSkinInventory;
  std::string ActivatedItemKey() const override { return "ActivatedHunterSkin"; }
};

}  // namespace game
