#pragma once
// JumpSkillLevel: a jump level carries nothing; the springs give the numbers.
// The skill library holds no jump levels.
#include "game/skills/JumpSkill.h"
#include "sdk/skills/AbstractSkillLevel.h"

namespace game {

class JumpSkillLevel : public sdk::AbstractSkillLevel {
 public:
  int32_t Id() const override { return JumpSkill::id(); }
};

}  // namespace game
