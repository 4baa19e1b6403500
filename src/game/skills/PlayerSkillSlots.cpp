/*
 * Ties each skill id to the slot class the factory creates for it, so the two must match.
 */
#include "game/skills/PlayerSkillSlots.h"

#include "game/skills/JumpSkillSlot.h"
#include "game/skills/MoveSkillSlot.h"

namespace game {

sdk::SkillSlotFactory PlayerSkillSlots(const sdk::ISkillLibrary& library) {
  sdk::SkillSlotFactory kinds(library);
  kinds.Add<MoveSkillSlot>(MoveSkill::id()).Add<JumpSkillSlot>(JumpSkill::id());
  return kinds;
}

}  // namespace game
