#pragma once
// HunterMoveSkillLevel: a hunter's walking speed in metres per second, built
// from the hunter's own Speed; HunterMoveSkillLevelSettings holds one in "data".
#include "game/hunter/HunterMoveSkill.h"
#include "sdk/skills/AbstractSkillLevel.h"
#include "sdk/skills/SkillLevelSettings.h"

namespace game {

class HunterMoveSkillLevel : public sdk::AbstractSkillLevel {
 public:
  explicit HunterMoveSkillLevel(float speed) : _speed(speed) {}

  int32_t Id() const override { return HunterMoveSkill::id(); }
  float Speed() const { return _speed; }

 private:
  float _speed;
};

using HunterMoveSkillLevelSettings = sdk::SkillLevelSettings<HunterMoveSkillLevel>;

}  // namespace game
