#pragma once
// OfferRewardedAd: the HUD's rewarded-video offers. Shows the video at the
// placement (AnalyticParamKey) for the current room; onReward runs when the
// player has earned the reward, and only while the owner object still exists
// (the reward may come after the round scene is gone). False when nothing was
// shown: no video loaded (one is requested) or no ad manager in the game.
#include <functional>
#include <string_view>

#include "engine/core/Component.h"

namespace game {

bool OfferRewardedAd(std::string_view placement, const engine::Component& owner, std::function<void()> onReward);

}  // namespace game
