#pragma once
// FireSkillLevel: a projectile's damage (with a percentage bonus) and how it
// combines with the behaviour's current damage (Override by default).
// FireSkillLevelSettings holds one level in "data".
#include "sdk/skills/AbstractSkillLevel.h"
#include "sdk/skills/FireSkill.h"
#include "sdk/skills/PercentAttribute.h"
#include "sdk/skills/SkillLevelSettings.h"

namespace sdk {

class FireSkillLevel : public AbstractSkillLevel {
 public:
  FireSkillLevel(PercentAttribute damage, int32_t index) : AbstractSkillLevel(index), _damage(damage) {}

  ModifierOperator modifierOperator = ModifierOperator::Override;

  int32_t Id() const override { return FireSkill::id(); }
  const PercentAttribute& Damage() const { return _damage; }

 private:
  PercentAttribute _damage;
};

using FireSkillLevelSettings = SkillLevelSettings<FireSkillLevel>;

}  // namespace sdk
