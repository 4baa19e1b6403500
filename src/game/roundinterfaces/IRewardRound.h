#pragma once
// IRewardRound: a round as its win panel sees it: the win points of its mode,
// the reward check the panel asks for, the skin claim, and the event that
// announces a skin offer or an unlocked room.
#include "engine/core/Event.h"
#include "game/roundinterfaces/IRoomRound.h"
#include "sdk/inventory/AbstractItem.h"
#include "sdk/money/Account.h"

namespace game {

class Skin;

class IRewardRound : public IRoomRound {
 public:
  // Raised with the skin or room a reward unlocks.
  virtual engine::Event<sdk::AbstractItem&>& UnlockReward() = 0;
  virtual sdk::Account& WinPointAccount() = 0;
  virtual void OwnSkinReward(Skin& skin) = 0;
  virtual void CheckWinpointToCollectReward() = 0;
};

}  // namespace game
