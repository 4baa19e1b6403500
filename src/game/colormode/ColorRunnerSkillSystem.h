#pragma once
// ColorRunnerSkillSystem: the skills of the player's runner in colour mode.
// When created it builds a GameInput over the joystick and sets up the jump
// skill and the move skill (the library's move level 2), both with the input;
// the colour-transform slot comes later, when the round knows the player's
// colour (SetUpColorTransformSkill).
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Joystick.h"
#include "sdk/input/GameInput.h"
#include "sdk/skills/AbstractSkillSystem.h"

namespace game {

class ColorRunnerSkillSystem final : public sdk::AbstractSkillSystem {
  ENGINE_COMPONENT(game::ColorRunnerSkillSystem)

  // Throws std::logic_error when the game manager has no skill library.
  explicit ColorRunnerSkillSystem(engine::Joystick& joystick);

  // The player's colour from the colour round's layout controller.
  void SetUpColorTransformSkill();

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Joystick> _joystick;
  std::unique_ptr<sdk::AbstractSkillSlot> _moveSkillSlot;
  std::unique_ptr<sdk::AbstractSkillSlot> _jumpSkillSlot;
  std::unique_ptr<sdk::AbstractSkillSlot> _colorTransformSkillSlot;
  std::unique_ptr<sdk::GameInput> _input;
};

}  // namespace game
