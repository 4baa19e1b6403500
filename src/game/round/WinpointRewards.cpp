/*
 * Turns a mode's win points into rewards. A check reads the balance and either spends points on
 * the next room or looks for a skin to offer, and both results leave through the raise callback.
 * Offering a skin grants nothing by itself: ownership and the collected flag are written by
 * OwnSkinReward once the skin is claimed.
 */
#include "game/round/WinpointRewards.h"

#include <string>

#include "engine/core/Prefs.h"
#include "game/manager/GameManager.h"
#include "game/round/RoomController.h"
#include "sdk/logger/DebugPro.h"

namespace game {

WinpointRewards::WinpointRewards(RewardMode mode, sdk::Account& winPoints, RoomController& room, Raise raise)
    : m_mode(mode), m_winPoints(winPoints), m_room(room), m_raise(std::move(raise)) {}

void WinpointRewards::CheckWinpointToCollectReward() {
  // A balance of 5 buys a room and leaves 1, 3 does nothing, and 2 leads to an offer that leaves
  // the balance at 2.
  const int n = static_cast<int>(m_winPoints.Amount.Value());
  if (n >= 4) {
    // Stays open until the block returns, so OwnReward and the raise callback it calls run inside
    // the transaction too.
    engine::Prefs::Transaction unlock;  // the points spent and the room unlocked in one write
    m_winPoints.Credit(4);
    Room& next = GameManager::Instance().GetNextRoom();
    if (m_mode == RewardMode::Hunter) sdk::DebugPro::RedBold("Next room is: " + next.name);
    OwnReward(next);
    return;
  }
  if (m_mode == RewardMode::Hunter) sdk::DebugPro::RedBold("win point is: " + std::to_string(n));
  if (n != 2) return;
  if (m_mode != RewardMode::Hunter) sdk::DebugPro::PinkBoldItalic("Increse winpoint: " + std::to_string(n));
  OfferNextReward();
}

void WinpointRewards::OfferNextReward() {
  for (RoomReward& reward : GameManager::Instance().Resources().roomRewarsSettings->roomRewards) {
    if (m_mode == RewardMode::Hunter) {
      if (reward.rewardSettings) sdk::DebugPro::RedBold("Reward in List :" + reward.rewardSettings->skin.name);
    } else {
      // Must come before the isCollected test, which would otherwise use the flag held in memory.
      reward.LoadPlayerPrefs("");
    }
    if (reward.isCollected) continue;
    if (m_mode != RewardMode::Hunter) sdk::DebugPro::PinkBoldItalic("Reward: UNCLOCK");
    if (!reward.rewardSettings) {
      if (m_mode != RewardMode::ColorRunner) sdk::DebugPro::RedBold("NULL");
      return;
    }
    sdk::DebugPro::RedBold("Collect :" + reward.rewardSettings->skin.name);
    m_raise(reward.rewardSettings->skin);
    return;
  }
}

void WinpointRewards::OwnReward(sdk::AbstractItem& item) {
  if (auto* skin = dynamic_cast<Skin*>(&item)) {
    if (skin->IsBought()) return;
    Own(*skin);
  } else if (auto* room = dynamic_cast<Room*>(&item)) {
    m_room.ActiveRoomById(room->Id());
    if (m_mode == RewardMode::Hunter) sdk::DebugPro::BrownBold("Unlock map: " + room->name);
  } else {
    return;
  }
  m_raise(item);
}

void WinpointRewards::OwnSkinReward(Skin& skin) {
  engine::Prefs::Transaction grant;  // owned and its reward collected in one write
  if (!skin.IsBought()) Own(skin);
  for (RoomReward& reward : GameManager::Instance().Resources().roomRewarsSettings->roomRewards) {
    // The null test has to come first because the id is read through rewardSettings. Comparison is
    // by skin id, and when no reward matches, only the ownership is written.
    if (!reward.rewardSettings || reward.rewardSettings->skin.Id() != skin.Id()) continue;
    reward.SetCollected();
    return;
  }
}

void WinpointRewards::Own(Skin& skin) {
  GameManager& manager = GameManager::Instance();
  // Every type other than Hunter goes to the runner inventory.
  if (skin.type == SkinType::Hunter)
    manager.HunterSkinInventory().Own(skin.Id());
  else
    manager.RunnerSkinInventory().Own(skin.Id());
}

}  // namespace game
