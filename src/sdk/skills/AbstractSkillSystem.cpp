/*
 * Creates a slot from a skill id or a given level, sets it up on this system's object and returns
 * it to the caller, who owns it.
 */
#include "sdk/skills/AbstractSkillSystem.h"

#include "sdk/input/IHasInput.h"

namespace sdk {

std::unique_ptr<AbstractSkillSlot> AbstractSkillSystem::AttachSkillSlot(int32_t skillId, IInput* input,
                                                                        int32_t skillLevel) {
  auto slot = CreateSkillSlot(skillId, skillLevel);
  SetupSkillSlot(input, *slot);
  return slot;
}

std::unique_ptr<AbstractSkillSlot> AbstractSkillSystem::AttachSkillSlot(std::shared_ptr<const ISkillLevel> skillLevel,
                                                                        IInput* input) {
  auto slot = CreateSkillSlot(std::move(skillLevel));
  SetupSkillSlot(input, *slot);
  return slot;
}

void AbstractSkillSystem::SetupSkillSlot(IInput* input, AbstractSkillSlot& slot) {
  // Must come before the input step, since the slot has no behaviour until this call adds one. The
  // cast below gives null for a behaviour that takes no input.
  slot.IncreaseLevel(gameObject());
  if (!input) return;
  if (auto* receiver = dynamic_cast<IHasInput*>(slot.SkillBehavior())) receiver->SetInput(input);
}

}  // namespace sdk
