/*
 * Keeps the claimed state of room rewards in the preferences and reads the reward list from
 * content. Loading tests only whether the key exists, so clearing a claim deletes the key instead
 * of writing 0.
 */
#include "game/inventory/RoomReward.h"

#include "engine/core/Prefs.h"
#include "sdk/inventory/ItemHash.h"

namespace game {

int32_t RoomReward::Id() const {
  // The reward's own name plays no part in the id. Rewards without settings hash the bare prefix
  // and so share one id.
  return sdk::ItemHash("RoomReward" + (rewardSettings ? rewardSettings->assetName : std::string()));
}

void RoomReward::LoadPlayerPrefs(std::string_view) { isCollected = engine::Prefs::HasKey(isCollectedKey()); }

void RoomReward::SetCollected() {
  isCollected = true;
  engine::Prefs::SetInt(isCollectedKey(), 1);
}

void RoomReward::SetNotCollected() {
  isCollected = false;
  engine::Prefs::DeleteKey(isCollectedKey());
}

void RoomReward::Save(std::string_view keyPrefix) {
  // Writes 1 whatever isCollected holds. With PREFIX as the prefix, this is the same key that
  // isCollectedKey builds.
  engine::Prefs::SetInt(std::string(keyPrefix) + std::to_string(Id()), 1);
}

void RoomReward::Save(std::string_view key, int value) { engine::Prefs::SetInt(key, value); }

RoomRewardsSettings ReadRoomRewardsSettings(const engine::ContentNode& node, std::string assetName,
                                            const std::function<SkinSettings*(const engine::ContentNode&)>& findSkin) {
  node.ExpectFields({"amountOfReward", "roomRewards"});
  RoomRewardsSettings settings;
  settings.assetName = std::move(assetName);
  settings._amountOfReward = node.IntOr("amountOfReward", 0);
  for (const auto& entry : node["roomRewards"].Elements()) {
    entry.ExpectFields({"name", "rewardSettings"});
    // Stays nullptr when the entry has no skin reference, which marks the end of the list.
    SkinSettings* skin = nullptr;
    if (auto reference = entry.Find("rewardSettings")) skin = findSkin(*reference);
    settings.roomRewards.emplace_back(entry["name"].String(), skin);
  }
  return settings;
}

}  // namespace game
