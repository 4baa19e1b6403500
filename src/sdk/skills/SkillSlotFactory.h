#pragma once
// SkillSlotFactory: the slot kinds a skill system can create, by skill id,
// bound to the skill library the slots read their levels from. A kind is
// added once per skill:
//   Add<MoveSkillSlot>(MoveSkill::id())                     Slot(library, levelIndex)
//   AddFromLevel<ColorTransformSkillSlot>(ColorTransformSkill::id())  Slot(library, level)
// Creating a slot of a kind that was not added throws std::logic_error
// "No Skill Slot to create".
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "sdk/skills/AbstractSkillSlot.h"

namespace sdk {

class SkillSlotFactory {
 public:
  // The library must outlive the factory and its slots.
  explicit SkillSlotFactory(const ISkillLibrary& library) : _skillLibrary(&library) {}

  template <class Slot>
  SkillSlotFactory& Add(int32_t skillId) {
    _fromLevelIndex[skillId] = [](const ISkillLibrary& library, int32_t levelIndex) {
      return std::unique_ptr<AbstractSkillSlot>(std::make_unique<Slot>(library, levelIndex));
    };
    return *this;
  }
  template <class Slot>
  SkillSlotFactory& AddFromLevel(int32_t skillId) {
    _fromLevel[skillId] = [](const ISkillLibrary& library, std::shared_ptr<const ISkillLevel> level) {
      return std::unique_ptr<AbstractSkillSlot>(std::make_unique<Slot>(library, std::move(level)));
    };
    return *this;
  }

  // A new slot of the skill's kind that asks the library for levelIndex.
  std::unique_ptr<AbstractSkillSlot> Create(int32_t skillId, int32_t levelIndex) const;
  // A new slot of the level's skill (by the level's Id) holding the level.
  std::unique_ptr<AbstractSkillSlot> Create(std::shared_ptr<const ISkillLevel> level) const;

 private:
  using FromLevelIndex = std::function<std::unique_ptr<AbstractSkillSlot>(const ISkillLibrary&, int32_t)>;
  using FromLevel =
      std::function<std::unique_ptr<AbstractSkillSlot>(const ISkillLibrary&, std::shared_ptr<const ISkillLevel>)>;

  const ISkillLibrary* _skillLibrary;
  std::map<int32_t, FromLevelIndex> _fromLevelIndex;
  std::map<int32_t, FromLevel> _fromLevel;
};

}  // namespace sdk
