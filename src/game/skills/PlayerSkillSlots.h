#pragma once
// PlayerSkillSlots: the slot kinds the player characters' skill systems can
// create, by skill id: the move, jump and rotate-around slots. The fire skill is not among
// them: a character that fires builds its slot itself.
#include <string_view>

#include "sdk/skills/SkillSlotFactory.h"

namespace game {

// The game manager's skill library, which a player's skill system builds on;
// without one, std::logic_error "<system>: the game manager holds no skill library".
const sdk::ISkillLibrary& GameSkillLibrary(std::string_view system);

// The library must outlive the factory and its slots.
sdk::SkillSlotFactory PlayerSkillSlots(const sdk::ISkillLibrary& library);

}  // namespace game
