#pragma once
// ThinkToHideSkillSlot: adds a ThinkToHideSkillBehavior to the bot and passes
// it the bot's level. Bots build it with their own level and call LevelUp.
#include "game/bot/ThinkToHideSkillBehavior.h"
#include "game/bot/ThinkToHideSkillLevel.h"
#include "sdk/skills/SkillSlot.h"

namespace game {

class ThinkToHideSkillSlot : public sdk::SkillSlot<ThinkToHideSkillLevel, ThinkToHideSkillBehavior> {
 public:
  using SkillSlot::SkillSlot;
  int32_t SkillId() const override { return ThinkToHideSkill::id(); }
};

}  // namespace game
