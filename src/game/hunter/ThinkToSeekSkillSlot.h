#pragma once
// ThinkToSeekSkillSlot: adds a ThinkToSeekSkillBehavior to the hunter and
// passes it the hunter's level.
#include "game/hunter/ThinkToSeekSkill.h"
#include "game/hunter/ThinkToSeekSkillBehavior.h"
#include "game/hunter/ThinkToSeekSkillLevel.h"
#include "sdk/skills/SkillSlot.h"

namespace game {

class ThinkToSeekSkillSlot : public sdk::SkillSlot<ThinkToSeekSkillLevel, ThinkToSeekSkillBehavior> {
 public:
  using SkillSlot::SkillSlot;
  int32_t SkillId() const override { return ThinkToSeekSkill::id(); }
};

}  // namespace game
