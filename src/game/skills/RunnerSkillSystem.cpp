/*
 * Prepares the player's slot factory at construction, then in Start attaches the jump and move
 * slots to one shared input.
 */
#include "game/skills/RunnerSkillSystem.h"

#include "game/skills/JumpSkill.h"
#include "game/skills/MoveSkill.h"
#include "game/skills/PlayerSkillSlots.h"

namespace game {

RunnerSkillSystem::RunnerSkillSystem(engine::Joystick& joystick)
    : AbstractSkillSystem(PlayerSkillSlots(GameSkillLibrary("RunnerSkillSystem"))), _joystick(joystick) {}

void RunnerSkillSystem::Start() {
  // Must come first: both slots are handed a raw pointer to this input.
  _input = std::make_unique<sdk::GameInput>(*_joystick);
  _jumpSkillSlot = AttachSkillSlot(JumpSkill::id(), _input.get(), 0);
  _moveSkillSlot = AttachSkillSlot(MoveSkill::id(), _input.get(), 0);
}

}  // namespace game
