#pragma once
// ThinkToHideSkillBehavior: where a runner bot hides. Its smartness sets two
// match values it aims at and the chance of trying the higher one first:
//   Noob   100 then 70, or 70 then 100: even chances
//   Middle  50 first 70 % of the time, else 30 first
//   Pro     30 first 30 % of the time, else  0 first
// and 0 is always tried last. The bot takes the first area the room still has
// free for its disguise at one of these values, else the room's first free
// area.
#include <array>
#include <optional>

#include "game/bot/IHidingAreas.h"
#include "game/bot/MatchValueEnum.h"
#include "game/bot/ThinkToHideSkillLevel.h"
#include "sdk/skills/AbstractSkillBehavior.h"

namespace game {

// The outcome of a bot's choice.
struct HidingPlace {
  Area* area = nullptr;  // nullptr: every area of the room is taken
  // The bot's new match value when the area was found at one of its values;
  // empty when it fell back to the room's first free area (the bot keeps its
  // match value then).
  std::optional<int> matchValue;
};

class ThinkToHideSkillBehavior : public sdk::AbstractSkillBehavior<ThinkToHideSkillLevel> {
  ENGINE_COMPONENT(game::ThinkToHideSkillBehavior)

  // Chances, in percent, of trying the higher match value first.
  static constexpr int NOOB_MAX_MATCH_VALUE_RATE = 50;
  static constexpr int MIDDLE_MAX_MATCH_VALUE_RATE = 70;
  static constexpr int PRO_MAX_MATCH_VALUE_RATE = 30;

  // Stores the level's smartness and configures for it.
  void LevelUp(const ThinkToHideSkillLevel& level) override;
  // Configures for the stored smartness; a value other than Noob, Middle and
  // Pro leaves the configuration as it was.
  void SetUpSmartLevelConfig();

  // The match values to try, in order; draws one number from engine::Random.
  std::array<MatchValueEnum, 3> GetMatchValueBySmartLevel() const;
  // Chooses and takes an area for a bot disguised as roomItem.
  HidingPlace GetAreaToHide(const RoomItem& roomItem, IHidingAreas& areas) const;

 private:
  SmartLevel _smartLevel{};
  float _maxMatchValueRate = 0;
  MatchValueEnum _maxMatchValue = MatchValueEnum::Zero;
  MatchValueEnum _minMatchValue = MatchValueEnum::Zero;
};

}  // namespace game
