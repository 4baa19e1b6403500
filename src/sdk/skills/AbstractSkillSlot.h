#pragma once
// AbstractSkillSlot: the base of every slot. A slot either asks the library
// for a level by number (a level index above 0) or uses the level stored in
// it (index 0, or a skill the library holds no levels of). Set-up adds the
// behaviour to the character once and pushes the level's numbers into it:
//   IncreaseLevel(target): next level index, AddBehaviorIfNull, LevelUpBehavior
//   LevelUp(target):       AddBehaviorIfNull, LevelUpBehavior (index kept)
// The library must outlive the slot (it lives for the whole run).
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "sdk/skills/ISkillLibrary.h"
#include "sdk/skills/ISkillSlot.h"

namespace sdk {

class AbstractSkillSlot : public ISkillSlot {
 public:
  AbstractSkillSlot(const ISkillLibrary& library, int32_t levelIndex)
      : _levelIndex(levelIndex), _skillLibrary(&library) {}
  AbstractSkillSlot(const ISkillLibrary& library, std::shared_ptr<const ISkillLevel> level)
      : _skillLevel(std::move(level)), _skillLibrary(&library) {}

  // The library's level for the level index when there is one, else the
  // stored level.
  const ISkillLevel* SkillLevel() const override;
  void SetSkillLevel(std::shared_ptr<const ISkillLevel> level) override { _skillLevel = std::move(level); }
  void IncreaseLevel(engine::GameObject& target) override;

  // The static id of the slot's skill class.
  virtual int32_t SkillId() const = 0;
  // The behaviour the slot added; nullptr before set-up.
  virtual engine::Behaviour* SkillBehavior() const = 0;
  // Adds a behaviour of the slot's kind to target unless the slot already
  // holds one (a new slot always adds a new behaviour).
  virtual void AddBehaviorIfNull(engine::GameObject& target) = 0;
  // Applies SkillLevel() to the behaviour; a level of another kind, or none,
  // leaves the behaviour as it is.
  virtual void LevelUpBehavior() = 0;

  const ISkill& Skill() const { return _skillLibrary->GetSkill(SkillId()); }
  void LevelUp(engine::GameObject& target);

 protected:
  int32_t _levelIndex = 0;
  std::shared_ptr<const ISkillLevel> _skillLevel;
  const ISkillLibrary* _skillLibrary;
};

}  // namespace sdk
