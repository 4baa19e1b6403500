#pragma once
// MoveSkillLevel: a runner's speed (metres per second, with a percentage
// bonus) and how it combines with the behaviour's current speed (Override by
// default: the behaviour takes the level's speed as it is).
// MoveSkillLevelSettings holds one level in "data".
#include "engine/assets/ContentNode.h"
#include "game/skills/MoveSkill.h"
#include "sdk/skills/AbstractSkillLevel.h"
#include "sdk/skills/PercentAttribute.h"
#include "sdk/skills/SkillLevelSettings.h"

namespace game {

class MoveSkillLevel : public sdk::AbstractSkillLevel {
 public:
  MoveSkillLevel(sdk::PercentAttribute speed, int32_t index) : AbstractSkillLevel(index), _speed(speed) {}

  sdk::ModifierOperator modifierOperator = sdk::ModifierOperator::Override;

  int32_t Id() const override { return MoveSkill::id(); }
  const sdk::PercentAttribute& Speed() const { return _speed; }

 private:
  sdk::PercentAttribute _speed;
};

using MoveSkillLevelSettings = sdk::SkillLevelSettings<MoveSkillLevel>;

// Reads {"index", "modifierOperator" (default "Override"), "speed": {"basePoint", "percent"}};
// the speed must be above 0.
MoveSkillLevel ReadMoveSkillLevel(const engine::ContentNode& node);
MoveSkillLevelSettings ReadMoveSkillLevelSettings(const engine::ContentNode& node, std::string assetName);

}  // namespace game
