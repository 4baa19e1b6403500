#pragma once
// RotateAroundSkillLevel: the turning speed of the view, in degrees per
// physics step at full joystick deflection. RotateAroundSkillSettings holds
// one level in "data".
#include "engine/assets/ContentNode.h"
#include "game/skills/RotateAroundSkill.h"
#include "sdk/skills/AbstractSkillLevel.h"
#include "sdk/skills/SkillLevelSettings.h"

namespace game {

class RotateAroundSkillLevel : public sdk::AbstractSkillLevel {
 public:
  explicit RotateAroundSkillLevel(float speed, int32_t index = 0) : AbstractSkillLevel(index), _speed(speed) {}

  int32_t Id() const override { return RotateAroundSkill::id(); }
  float Speed() const { return _speed; }

 private:
  float _speed;
};

using RotateAroundSkillSettings = sdk::SkillLevelSettings<RotateAroundSkillLevel>;

// Reads {"index", "speed"}; the speed must be above 0.
RotateAroundSkillLevel ReadRotateAroundSkillLevel(const engine::ContentNode& node);
RotateAroundSkillSettings ReadRotateAroundSkillSettings(const engine::ContentNode& node, std::string assetName);

}  // namespace game
