#pragma once
// WinpointRewards: the win-point progression every round controller offers
// its win panel, one implementation for the three modes. Each won round adds
// a win point to the mode's account (runner and hunter share "Winpoint",
// colour runner has its own); the win panel then asks for the check:
//   4 or more  4 points are spent and the next room of the play order becomes
//              the mode's activated room;
//   exactly 2  the first room reward not yet collected (a skin) is offered;
// either way the round's UnlockReward is raised with the room or the skin.
// A claimed skin is owned and its reward marked collected for good.
//
// The modes differ only in their log lines and in where the collected flags
// come from (runner and colour runner read them from the store at each
// check, hunter uses those held in memory since start-up).
#include <functional>

#include "game/inventory/Skin.h"
#include "sdk/inventory/AbstractItem.h"
#include "sdk/money/Account.h"

namespace game {

class RoomController;

enum class RewardMode { Runner, Hunter, ColorRunner };

class WinpointRewards {
 public:
  using Raise = std::function<void(sdk::AbstractItem&)>;

  // raise announces an unlocked room or an offered skin (the round's
  // UnlockReward); the account and the room controller must outlive this.
  WinpointRewards(RewardMode mode, sdk::Account& winPoints, RoomController& room, Raise raise);

  void AddWinpoint() { m_winPoints.Deposit(1); }
  void CheckWinpointToCollectReward();
  // A skin: owned in the inventory of its type unless bought already (then
  // nothing is raised). A room: activated. Either is then raised; any other
  // item is ignored.
  void OwnReward(sdk::AbstractItem& item);
  // The skin card's claim: owns the skin unless bought, and marks the first
  // reward of that skin collected.
  static void OwnSkinReward(Skin& skin);

 private:
  void OfferNextReward();
  static void Own(Skin& skin);

  RewardMode m_mode;
  sdk::Account& m_winPoints;
  RoomController& m_room;
  Raise m_raise;
};

}  // namespace game
