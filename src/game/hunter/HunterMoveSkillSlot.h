#pragma once
// HunterMoveSkillSlot: adds a HunterMoveSkillBehavior to the hunter and gives
// it the level's speed.
#include "game/hunter/HunterMoveSkillBehavior.h"
#include "game/hunter/HunterMoveSkillLevel.h"
#include "sdk/skills/SkillSlot.h"

namespace game {

class HunterMoveSkillSlot : public sdk::SkillSlot<HunterMoveSkillLevel, HunterMoveSkillBehavior> {
 public:
  using SkillSlot::SkillSlot;
  int32_t SkillId() const override { return HunterMoveSkill::id(); }
};

}  // namespace game
