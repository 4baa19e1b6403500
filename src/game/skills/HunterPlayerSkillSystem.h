#pragma once
// HunterPlayerSkillSystem: the skills of the player's hunter in hunter mode.
// On its first frame it builds a GameInput over the joystick and sets up the
// rotate-around skill (the library's rotate-around level 1) on its own
// object with that input.
//
// The skill library is the game manager's, taken when the system is created.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Joystick.h"
#include "sdk/input/GameInput.h"
#include "sdk/skills/AbstractSkillSystem.h"

namespace game {

class HunterPlayerSkillSystem final : public sdk::AbstractSkillSystem {
  ENGINE_COMPONENT(game::HunterPlayerSkillSystem)

  // Throws std::logic_error when the game manager has no skill library.
  explicit HunterPlayerSkillSystem(engine::Joystick& joystick);

 protected:
  void Start() override;

 private:
  engine::Ref<engine::Joystick> _joystick;
  std::unique_ptr<sdk::AbstractSkillSlot> _rotateAroundSkillSlot;
  std::unique_ptr<sdk::GameInput> _input;
};

}  // namespace game
