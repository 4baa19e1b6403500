#pragma once
// RunnerSkillSystem: the skills of the player's runner in runner mode. On its
// first frame it builds a GameInput over the joystick and sets up, on its own
// object, the jump skill and then the move skill (the library's move level 1),
// both with the input; only the move skill takes it. Their behaviours are
// found on the object (GetComponent<MoveSkillBehavior>()).
//
// The skill library is the game manager's, taken when the system is created.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Joystick.h"
#include "sdk/input/GameInput.h"
#include "sdk/skills/AbstractSkillSystem.h"

namespace game {

class RunnerSkillSystem final : public sdk::AbstractSkillSystem {
  ENGINE_COMPONENT(game::RunnerSkillSystem)

  // Throws std::logic_error when the game manager has no skill library.
  explicit RunnerSkillSystem(engine::Joystick& joystick);

 protected:
  void Start() override;

 private:
  engine::Ref<engine::Joystick> _joystick;
  std::unique_ptr<sdk::AbstractSkillSlot> _moveSkillSlot;
  std::unique_ptr<sdk::AbstractSkillSlot> _jumpSkillSlot;
  std::unique_ptr<sdk::GameInput> _input;
};

}  // namespace game
