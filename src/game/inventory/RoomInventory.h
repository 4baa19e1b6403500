#pragma once
// Room inventories: the same rooms with one activated room per mode family,
// "ActivatedRoom" (runner and hunter modes, the lobby) and
// "ActivatedColorRoom" (colour mode). Ownership is shared between them.
#include <vector>

#include "game/inventory/Room.h"
#include "sdk/inventory/AbstractInventory.h"

namespace game {

class IRoomInventory {
 public:
  virtual ~IRoomInventory() = default;
  virtual void Load() = 0;
  virtual void Activate(int32_t roomId) = 0;
  virtual sdk::IEntity* Deactivate() = 0;
  virtual Room* ActivatingItem() = 0;
  virtual std::vector<Room*> Rooms() = 0;
};

class RoomInventory : public sdk::AbstractInventory<Room>, public IRoomInventory {
 public:
  // settings: the game resources' room settings in their authored order.
  RoomInventory(std::vector<RoomSettings*> settings, RoomSettings* defaultSettings)
      : m_settings(std::move(settings)), m_default(defaultSettings) {}

  std::string ActivatedItemKey() const override { return "ActivatedRoom"; }
  void Load() override;
  void Activate(int32_t roomId) override { AbstractInventory::Activate(roomId); }
  sdk::IEntity* Deactivate() override { return AbstractInventory::Deactivate(); }
  Room* ActivatingItem() override { return AbstractInventory::ActivatingItem(); }
  std::vector<Room*> Rooms() override { return Items(); }

 private:
  std::vector<RoomSettings*> m_settings;
  RoomSettings* m_default;
};

class ColorRoomInventory : public RoomInventory {
 public:
  using RoomInventory::RoomInventory;
  std::string ActivatedItemKey() const override { return "ActivatedColorRoom"; }
};

}  // namespace game
