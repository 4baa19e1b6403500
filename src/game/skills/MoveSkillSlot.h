#pragma once
// MoveSkillSlot: adds a MoveSkillBehavior to the runner and gives it the
// level's speed.
#include "game/skills/MoveSkill.h"
#include "game/skills/MoveSkillBehavior.h"
#include "game/skills/MoveSkillLevel.h"
#include "sdk/skills/SkillSlot.h"

namespace game {

class MoveSkillSlot : public sdk::SkillSlot<MoveSkillLevel, MoveSkillBehavior> {
 public:
  using SkillSlot::SkillSlot;
  int32_t SkillId() const override { return MoveSkill::id(); }
};

}  // namespace game
