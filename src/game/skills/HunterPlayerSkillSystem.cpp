/*
 * Gives the player's hunter a single skill, rotate-around, steered by the joystick.
 */
#include "game/skills/HunterPlayerSkillSystem.h"

#include "game/skills/PlayerSkillSlots.h"
#include "game/skills/RotateAroundSkill.h"

namespace game {

HunterPlayerSkillSystem::HunterPlayerSkillSystem(engine::Joystick& joystick)
    : AbstractSkillSystem(PlayerSkillSlots(GameSkillLibrary("HunterPlayerSkillSystem"))), _joystick(joystick) {}

void HunterPlayerSkillSystem::Start() {
  // Made before the slot, which receives only a raw pointer; this system keeps the ownership.
  _input = std::make_unique<sdk::GameInput>(*_joystick);
  _rotateAroundSkillSlot = AttachSkillSlot(RotateAroundSkill::id(), _input.get(), 0);
}

}  // namespace game
