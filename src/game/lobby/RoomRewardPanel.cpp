#include "game/lobby/RoomRewardPanel.h"

#include "game/manager/GameManager.h"
#include "game/utils/TextHelper.h"

namespace game {

void RoomRewardPanel::OnEnable() {
  const Room& next = GameManager::Instance().GetNextRoom();
  if (nextRoomImage) nextRoomImage->SetSprite(next.avatar);
  if (nextRoomName)
    nextRoomName->SetText(TextHelper::AddSpacesToSentence(next.name, false));  // as the win card names it
}

}  // namespace game
