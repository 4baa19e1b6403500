#pragma once
// ThinkToSeekSkillBehavior: whom the hunter visits. Its smartness splits the
// round's runners by match value into a first list (below the certain value)
// and a second (at or above the higher value):
//   Noob   first: 0            second: 30 and above
//   Middle first: below 50     second: 50 and above
//   Pro    first: below 100    second: 100
// The hunt list holds NUMBER_TIME_TO_HUNT runners at most: four drawn at
// random from the first list when it has four or more, else the whole first
// list in round order followed by runners drawn at random from the second.
#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/hunter/ThinkToSeekSkillLevel.h"
#include "sdk/skills/AbstractSkillBehavior.h"

namespace game {

// A runner of the round as the hunter sees it: its scene object and the match
// value of its hiding place.
struct HuntCandidate {
  engine::Ref<engine::GameObject> runner;
  int matchValue = 0;
};

class ThinkToSeekSkillBehavior : public sdk::AbstractSkillBehavior<ThinkToSeekSkillLevel> {
  ENGINE_COMPONENT(game::ThinkToSeekSkillBehavior)

  static constexpr int NUMBER_TIME_TO_HUNT = 4;

  // Stores the level's smartness and configures for it.
  void LevelUp(const ThinkToSeekSkillLevel& level) override;
  // Configures for the stored smartness; a value other than Noob, Middle and
  // Pro leaves the configuration as it was.
  void SetUpSmartLevelConfig();

  // The runners to visit, in visiting order, from the round's runners in
  // round order (its bots in bot-list order, then the player's runner). Draws
  // from engine::Random.
  std::vector<engine::Ref<engine::GameObject>> GetItemsToHunt(std::span<const HuntCandidate> candidates) const;
  // The two lists, in round order.
  std::vector<engine::Ref<engine::GameObject>> GetItemsWithCertainMatchValue(
      std::span<const HuntCandidate> candidates) const;
  std::vector<engine::Ref<engine::GameObject>> GetItemsWithHigherMatchValue(
      std::span<const HuntCandidate> candidates) const;

 private:
  int _certainMatchValue = 0;
  int _higherMatchValue = 0;
  SmartLevel _smartLevel{};
};

}  // namespace game
