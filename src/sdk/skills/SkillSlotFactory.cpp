/*
 * Finds the maker registered under a skill id and lets it build the slot; the two overloads search
 * separate maps, so a kind added with Add is not found from a level object.
 */
#include "sdk/skills/SkillSlotFactory.h"

#include <stdexcept>

namespace sdk {

std::unique_ptr<AbstractSkillSlot> SkillSlotFactory::Create(int32_t skillId, int32_t levelIndex) const {
  const auto kind = _fromLevelIndex.find(skillId);
  if (kind == _fromLevelIndex.end()) throw std::logic_error("No Skill Slot to create");
  return kind->second(*_skillLibrary, levelIndex);
}

std::unique_ptr<AbstractSkillSlot> SkillSlotFactory::Create(std::shared_ptr<const ISkillLevel> level) const {
  // A null level counts as an unknown kind and is never dereferenced.
  const auto kind = level ? _fromLevel.find(level->Id()) : _fromLevel.end();
  if (kind == _fromLevel.end()) throw std::logic_error("No Skill Slot to create");
  return kind->second(*_skillLibrary, std::move(level));
}

}  // namespace sdk
