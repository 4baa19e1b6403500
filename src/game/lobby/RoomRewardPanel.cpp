/*
 * Fills in the picture and name at each enable, because the next room follows from whichever is
 * active then.
 */
#include "game/lobby/RoomRewardPanel.h"

#include "game/manager/GameManager.h"

namespace game {

void RoomRewardPanel::OnEnable() {
  const Room& next = GameManager::Instance().GetNextRoom();
  if (nextRoomImage) nextRoomImage->SetSprite(next.avatar);
  if (nextRoomName) nextRoomName->SetText(next.name);
}

}  // namespace game
