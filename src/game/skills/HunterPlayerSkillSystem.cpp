#include "game/skills/HunterPlayerSkillSystem.h"

#include <stdexcept>

#include "game/skills/PlayerSkillSlots.h"
#include "game/skills/RotateAroundSkill.h"
#include "sdk/game/AbstractGameManager.h"

namespace game {
namespace {

const sdk::ISkillLibrary& GameSkillLibrary() {
  const sdk::ISkillLibrary* library = sdk::AbstractGameManager::Instance().SkillLibrary();
  if (!library) throw std::logic_error("HunterPlayerSkillSystem: the game manager holds no skill library");
  return *library;
}

}  // namespace

HunterPlayerSkillSystem::HunterPlayerSkillSystem(engine::Joystick& joystick)
    : AbstractSkillSystem(PlayerSkillSlots(GameSkillLibrary())), _joystick(joystick) {}

void HunterPlayerSkillSystem::Start() {
  _input = std::make_unique<sdk::GameInput>(*_joystick);
  _rotateAroundSkillSlot = AttachSkillSlot(RotateAroundSkill::id(), _input.get(), 0);
}

}  // namespace game
