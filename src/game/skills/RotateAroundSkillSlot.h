#pragma once
// RotateAroundSkillSlot: adds a RotateAroundSkillBehavior to the hunter player
// and gives it the level's turning speed. Made from a level index, it logs
// "Rotate skill " and the index.
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "game/skills/RotateAroundSkill.h"
#include "game/skills/RotateAroundSkillBehavior.h"
#include "game/skills/RotateAroundSkillLevel.h"
#include "sdk/skills/SkillSlot.h"

namespace game {

class RotateAroundSkillSlot : public sdk::SkillSlot<RotateAroundSkillLevel, RotateAroundSkillBehavior> {
 public:
  RotateAroundSkillSlot(const sdk::ISkillLibrary& library, int32_t levelIndex) : SkillSlot(library, levelIndex) {
    engine::Log::Info("Rotate skill " + std::to_string(levelIndex));
  }
  RotateAroundSkillSlot(const sdk::ISkillLibrary& library, std::shared_ptr<const sdk::ISkillLevel> level)
      : SkillSlot(library, std::move(level)) {}
  int32_t SkillId() const override { return RotateAroundSkill::id(); }
};

}  // namespace game
