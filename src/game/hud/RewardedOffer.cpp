/*
 * Asks the ad manager for a rewarded video and wraps the reward callback, since the reward can
 * arrive after the owner is gone.
 */
#include "game/hud/RewardedOffer.h"

#include <string>

#include "engine/core/Log.h"
#include "game/manager/GameManager.h"
#include "sdk/ads/AdManager.h"

namespace game {

bool OfferRewardedAd(std::string_view placement, const engine::Component& owner, std::function<void()> onReward) {
  sdk::AdManager* ads = sdk::AdManager::Instance();
  if (!ads) {
    engine::Log::Warning("no ad manager: the rewarded video \"" + std::string(placement) + "\" is not offered");
    return false;
  }
  // A Ref, not a raw pointer: the callback tests it when the reward arrives.
  engine::Ref<const engine::Component> alive(&owner);
  return ads->ShowRewardedAd(
      [alive, onReward = std::move(onReward)](int) {
        if (alive) onReward();
      },
      GameManager::Instance().currentRoomIndex(), placement);
}

}  // namespace game
