#pragma once
// IHidingAreas: the hiding areas of the room in play, as the round's room
// controller hands them out. An area handed out is marked taken (IsSelected)
// and is not handed out again in the same room load.
#include "game/inventory/Room.h"

namespace game {

class IHidingAreas {
 public:
  virtual ~IHidingAreas() = default;
  // A free area in which the item has exactly this match value (the first in
  // the match table's order), now taken; nullptr when there is none.
  virtual Area* GetArea(const RoomItem& item, int matchValue) = 0;
  // The first free area of the room, now taken; nullptr when all are taken.
  virtual Area* GetAreaIfNull() = 0;
};

}  // namespace game
