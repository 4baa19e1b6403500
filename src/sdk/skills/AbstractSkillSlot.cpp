/*
 * Chooses the slot's level and applies it to the behaviour, which is added first if needed.
 */
#include "sdk/skills/AbstractSkillSlot.h"

namespace sdk {

const ISkillLevel* AbstractSkillSlot::SkillLevel() const {
  if (_levelIndex > 0)
    if (const ISkillLevel* level = _skillLibrary->GetSkillLevel(SkillId(), _levelIndex)) return level;
  return _skillLevel.get();
}

void AbstractSkillSlot::IncreaseLevel(engine::GameObject& target) {
  // Raised before LevelUp because SkillLevel() reads it; a slot starting at 0 then asks the
  // library for level 1.
  ++_levelIndex;
  LevelUp(target);
}

void AbstractSkillSlot::LevelUp(engine::GameObject& target) {
  AddBehaviorIfNull(target);
  LevelUpBehavior();
}

}  // namespace sdk
