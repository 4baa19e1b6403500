#pragma once
// Room rewards: the skins offered, in order, when a mode's win points reach 2.
// A claimed reward is stored as "Collected" + Id (integer 1; presence counts).
#include <functional>
#include <string>
#include <vector>

#include "game/inventory/Skin.h"
#include "sdk/inventory/IEntity.h"

namespace game {

class RoomReward : public sdk::IEntity {
 public:
  static constexpr const char* PREFIX = "Collected";

  explicit RoomReward(std::string name, SkinSettings* reward = nullptr)
      : rewardSettings(reward), m_name(std::move(name)) {}

  bool isCollected = false;
  SkinSettings* rewardSettings;  // nullptr: the list ends here

  // Hash of "RoomReward" + the reward settings asset's name.
  int32_t Id() const override;
  const std::string& Name() const override { return m_name; }
  void SetName(std::string name) override { m_name = std::move(name); }
  std::string isCollectedKey() const { return PREFIX + std::to_string(Id()); }

  void LoadPlayerPrefs(std::string_view keyPrefix) override;
  void SetCollected();
  void SetNotCollected();
  void Save(std::string_view keyPrefix) override;
  static void Save(std::string_view key, int value);

 private:
  std::string m_name;
};

struct RoomRewardsSettings {
  std::string assetName;
  int _amountOfReward = 0;
  std::vector<RoomReward> roomRewards;
};

// Reads {"amountOfReward": n, "roomRewards": [{"name", "rewardSettings": skin asset or null}]};
// findSkin resolves a skin asset reference or fails on the node.
RoomRewardsSettings ReadRoomRewardsSettings(const engine::ContentNode& node, std::string assetName,
                                            const std::function<SkinSettings*(const engine::ContentNode&)>& findSkin);

}  // namespace game
