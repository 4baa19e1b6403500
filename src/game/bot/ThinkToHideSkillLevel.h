#pragma once
// ThinkToHideSkillLevel: the smartness a bot hides with. The bots build it
// from their own SmartLevel; ThinkToHideSkillLevelSettings holds one in "data".
#include "game/bot/ThinkToHideSkill.h"
#include "game/roundsettings/RoundTypes.h"
#include "sdk/skills/AbstractSkillLevel.h"
#include "sdk/skills/SkillLevelSettings.h"

namespace game {

class ThinkToHideSkillLevel : public sdk::AbstractSkillLevel {
 public:
  explicit ThinkToHideSkillLevel(game::SmartLevel smartLevel) : SmartLevel(smartLevel) {}

  game::SmartLevel SmartLevel;

  int32_t Id() const override { return ThinkToHideSkill::id(); }
};

using ThinkToHideSkillLevelSettings = sdk::SkillLevelSettings<ThinkToHideSkillLevel>;

}  // namespace game
