#pragma once
// PlayerSkillSlots: the slot kinds the player characters' skill systems can
// create, by skill id: the move, jump and rotate-around slots. The fire skill is not among
// them: a character that fires builds its slot itself.
#include "sdk/skills/SkillSlotFactory.h"

namespace game {

// The library must outlive the factory and its slots.
sdk::SkillSlotFactory PlayerSkillSlots(const sdk::ISkillLibrary& library);

}  // namespace game
