#pragma once
// FireSkillSlot: adds a FireSkillBehavior armed with the projectile of the
// library's fire skill, and levels its damage up. The skill systems do not
// create fire slots; a character builds one itself.
#include "sdk/skills/FireSkillBehavior.h"
#include "sdk/skills/FireSkillLevel.h"
#include "sdk/skills/SkillSlot.h"

namespace sdk {

class FireSkillSlot : public SkillSlot<FireSkillLevel, FireSkillBehavior> {
 public:
  FireSkillSlot(const ISkillLibrary& library, int32_t levelIndex) : SkillSlot(library, levelIndex) {}

  int32_t SkillId() const override { return FireSkill::id(); }
  // Looks the skill up first, so a library without it (std::out_of_range)
  // leaves the target untouched.
  void AddBehaviorIfNull(engine::GameObject& target) override {
    if (_behavior) return;
    const auto& skill = dynamic_cast<const FireSkill&>(Skill());
    SkillSlot::AddBehaviorIfNull(target);
    _behavior->projectile = skill.projectile;
  }
};

}  // namespace sdk
