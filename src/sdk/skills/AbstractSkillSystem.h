#pragma once
// AbstractSkillSystem: the base of the player characters' skill systems, the
// behaviours that create their character's slots and set them up on their
// own object. Set-up moves a slot to its next level index, so a slot asked
// for level 0 uses the library's level 1; a skill without levels in the
// library falls back to the level stored in the slot. The player's input
// goes to each slot behaviour that takes input (IHasInput).
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "sdk/input/IInput.h"
#include "sdk/skills/SkillSlotFactory.h"

namespace sdk {

class AbstractSkillSystem : public engine::Behaviour {
 protected:
  explicit AbstractSkillSystem(SkillSlotFactory slotKinds) : _slotKinds(std::move(slotKinds)) {}

  // CreateSkillSlot, then SetupSkillSlot; input may be nullptr.
  std::unique_ptr<AbstractSkillSlot> AttachSkillSlot(int32_t skillId, IInput* input, int32_t skillLevel);
  std::unique_ptr<AbstractSkillSlot> AttachSkillSlot(std::shared_ptr<const ISkillLevel> skillLevel, IInput* input);
  // Throw std::logic_error "No Skill Slot to create" for a kind the system
  // does not know.
  std::unique_ptr<AbstractSkillSlot> CreateSkillSlot(int32_t skillId, int32_t levelIndex) const {
    return _slotKinds.Create(skillId, levelIndex);
  }
  std::unique_ptr<AbstractSkillSlot> CreateSkillSlot(std::shared_ptr<const ISkillLevel> skillLevel) const {
    return _slotKinds.Create(std::move(skillLevel));
  }
  // Adds the slot's behaviour to this system's object (its Awake runs at
  // once), applies the slot's next level to it and, when there is an input
  // and the behaviour takes input, hands it the input.
  void SetupSkillSlot(IInput* input, AbstractSkillSlot& slot);

 private:
  SkillSlotFactory _slotKinds;
};

}  // namespace sdk
