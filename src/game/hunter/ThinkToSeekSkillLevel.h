#pragma once
// ThinkToSeekSkillLevel: the smartness the hunter seeks with, built by the
// hunter from its own SmartLevel; ThinkToSeekSkillLevelSettings holds one in
// "data". Unlike the other levels it reports the base Id (0): nothing looks
// it up by id, its slot is built from it directly.
#include "game/roundsettings/RoundTypes.h"
#include "sdk/skills/AbstractSkillLevel.h"
#include "sdk/skills/SkillLevelSettings.h"

namespace game {

class ThinkToSeekSkillLevel : public sdk::AbstractSkillLevel {
 public:
  explicit ThinkToSeekSkillLevel(game::SmartLevel smartLevel) : SmartLevel(smartLevel) {}

  game::SmartLevel SmartLevel;
};

using ThinkToSeekSkillLevelSettings = sdk::SkillLevelSettings<ThinkToSeekSkillLevel>;

}  // namespace game
