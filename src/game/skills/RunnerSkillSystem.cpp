/*
 * Takes the skill slots from the library at construction, so a missing library throws there, and
 * leaves attaching the jump and move skills to Start.
 */
#include "game/skills/RunnerSkillSystem.h"

#include <stdexcept>

#include "game/skills/JumpSkill.h"
#include "game/skills/MoveSkill.h"
#include "game/skills/PlayerSkillSlots.h"
#include "sdk/game/AbstractGameManager.h"

namespace game {
namespace {

const sdk::ISkillLibrary& GameSkillLibrary() {
  const sdk::ISkillLibrary* library = sdk::AbstractGameManager::Instance().SkillLibrary();
  if (!library) throw std::logic_error("RunnerSkillSystem: the game manager holds no skill library");
  return *library;
}

}  // namespace

RunnerSkillSystem::RunnerSkillSystem(engine::Joystick& joystick)
    : AbstractSkillSystem(PlayerSkillSlots(GameSkillLibrary())), _joystick(joystick) {}

void RunnerSkillSystem::Start() {
  // The input is built first because both slots receive its raw pointer, while this object keeps
  // ownership.
  _input = std::make_unique<sdk::GameInput>(*_joystick);
  _jumpSkillSlot = AttachSkillSlot(JumpSkill::id(), _input.get(), 0);
  _moveSkillSlot = AttachSkillSlot(MoveSkill::id(), _input.get(), 0);
}

}  // namespace game
