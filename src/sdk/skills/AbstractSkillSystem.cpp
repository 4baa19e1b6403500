#include "sdk/skills/AbstractSkillSystem.h"

namespace sdk {

std::unique_ptr<AbstractSkillSlot> AbstractSkillSystem::AttachSkillSlot(int32_t skillId, int32_t skillLevel) {
  auto slot = CreateSkillSlot(skillId, skillLevel);
  SetupSkillSlot(*slot);
  return slot;
}

std::unique_ptr<AbstractSkillSlot> AbstractSkillSystem::AttachSkillSlot(std::shared_ptr<const ISkillLevel> skillLevel) {
  auto slot = CreateSkillSlot(std::move(skillLevel));
  SetupSkillSlot(*slot);
  return slot;
}

}  // namespace sdk
