#pragma once
// JumpSkillSlot: adds a JumpSkillBehavior to the runner; levelling up changes
// nothing.
#include "game/skills/JumpSkill.h"
#include "game/skills/JumpSkillBehavior.h"
#include "game/skills/JumpSkillLevel.h"
#include "sdk/skills/SkillSlot.h"

namespace game {

class JumpSkillSlot : public sdk::SkillSlot<JumpSkillLevel, JumpSkillBehavior> {
 public:
  using SkillSlot::SkillSlot;
  int32_t SkillId() const override { return JumpSkill::id(); }
};

}  // namespace game
