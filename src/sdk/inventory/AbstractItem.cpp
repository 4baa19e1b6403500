/*
 * Stores item flags in the engine's preferences under keys built from Id(), so an item is found
 * again only while its Id stays the same.
 */
#include "sdk/inventory/AbstractItem.h"

#include "engine/core/Prefs.h"

namespace sdk {

void AbstractItem::Owned() {
  isOwned = true;
  engine::Prefs::SetInt(ownedItemKey(), 1);
}

// Assigns in both cases, so a missing key also clears a flag set in memory.
void AbstractItem::LoadPlayerPrefs(std::string_view) { isOwned = engine::Prefs::HasKey(ownedItemKey()); }

void AbstractItem::Save(std::string_view keyPrefix) {
  engine::Prefs::SetInt(std::string(keyPrefix) + std::to_string(Id()), 1);
}

void AbstractItem::Save(std::string_view key, int32_t id) { engine::Prefs::SetInt(key, id); }

}  // namespace sdk
