/*
 * Loads each room's saved state, then lists pointers into the settings, which must outlive this
 * inventory.
 */
#include "game/inventory/RoomInventory.h"

namespace game {

void RoomInventory::Load() {
  std::vector<Room*> rooms;
  for (RoomSettings* settings : m_settings) {
    settings->room.LoadPlayerPrefs("");
    rooms.push_back(&settings->room);
  }
  SetItems(std::move(rooms));
  LoadActivatedItem(m_default->room.Id());
}

}  // namespace game
