#pragma once
// WinpointRound<Interface>: the reward side of a runner-type round
// controller (runner or colour runner), written once on WinpointRewards: the
// win-point account of its mode, the check the win panel asks for, the skin
// claim, and UnlockReward, raised with an offered skin or an unlocked room.
// The controller calls StartRewards when it starts, before any of these.
#include <memory>

#include "engine/core/Event.h"
#include "game/round/WinpointRewards.h"
#include "sdk/inventory/AbstractItem.h"
#include "sdk/money/Account.h"

namespace game {

template <class Interface>
class WinpointRound : public Interface {
 public:
  engine::Event<sdk::AbstractItem&>& UnlockReward() override { return _unlockReward; }
  sdk::Account& WinPointAccount() override { return *_winPointAccount; }
  void OwnSkinReward(Skin& skin) override { WinpointRewards::OwnSkinReward(skin); }
  void CheckWinpointToCollectReward() override { _rewards->CheckWinpointToCollectReward(); }
  void AddWinpoint() { _rewards->AddWinpoint(); }
  void ShowSkinReward(Skin& skin) { _unlockReward.Invoke(skin); }

 protected:
  void StartRewards(RewardMode mode, sdk::Account& winPoints, RoomController& room) {
    _winPointAccount = &winPoints;
    _rewards = std::make_unique<WinpointRewards>(mode, winPoints, room,
                                                 [this](sdk::AbstractItem& item) { _unlockReward.Invoke(item); });
  }
  WinpointRewards& Rewards() { return *_rewards; }

 private:
  engine::Event<sdk::AbstractItem&> _unlockReward;
  sdk::Account* _winPointAccount = nullptr;
  std::unique_ptr<WinpointRewards> _rewards;
};

}  // namespace game
