/*
 * Gives the player's runner its skills in two stages: Awake attaches jump and move, and
 * SetUpColorTransformSkill adds the colour slot once the round knows the colour. The factory
 * handed to the base constructor extends the common player slots with the colour one.
 */
#include "game/colormode/ColorRunnerSkillSystem.h"

#include "game/colormode/ColorRunnerGameRoundController.h"
#include "game/colormode/ColorTransformBehavior.h"
#include "game/skills/JumpSkill.h"
#include "game/skills/MoveSkill.h"
#include "game/skills/PlayerSkillSlots.h"

namespace game {
namespace {

sdk::SkillSlotFactory ColorRunnerSlots(const sdk::ISkillLibrary& library) {
  sdk::SkillSlotFactory kinds = PlayerSkillSlots(library);
  kinds.Add<ColorTransformSkillSlot>(ColorTransformSkill::id())
      .AddFromLevel<ColorTransformSkillSlot>(ColorTransformSkill::id());
  return kinds;
}

}  // namespace

ColorRunnerSkillSystem::ColorRunnerSkillSystem(engine::Joystick& joystick)
    : AbstractSkillSystem(ColorRunnerSlots(GameSkillLibrary("ColorRunnerSkillSystem"))), _joystick(joystick) {}

void ColorRunnerSkillSystem::Awake() {
  // Must come first, as both slots below are given a raw pointer to this object.
  _input = std::make_unique<sdk::GameInput>(*_joystick);
  _jumpSkillSlot = AttachSkillSlot(JumpSkill::id(), _input.get(), 0);
  _moveSkillSlot = AttachSkillSlot(MoveSkill::id(), _input.get(), 1);
}

void ColorRunnerSkillSystem::SetUpColorTransformSkill() {
  const ColorLayoutEnum color =
      ColorRunnerGameRoundController::Instance().ColorLayoutController().GetRunnerPlayerColor();
  // No input is passed because the colour change follows the runner's position, not the joystick.
  _colorTransformSkillSlot = AttachSkillSlot(std::make_shared<ColorTransformSkillLevel>(color), nullptr);
}

}  // namespace game
