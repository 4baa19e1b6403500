#pragma once
// ISkillSlot: the link, on one character, between a skill level and the
// behaviour that uses it.
#include <memory>

#include "engine/core/GameObject.h"
#include "sdk/skills/ISkillLevel.h"

namespace sdk {

class ISkillSlot {
 public:
  virtual ~ISkillSlot() = default;
  // The level in use; nullptr when the slot has none.
  virtual const ISkillLevel* SkillLevel() const = 0;
  virtual void SetSkillLevel(std::shared_ptr<const ISkillLevel> level) = 0;
  // Moves to the next level and applies it to the behaviour on target.
  virtual void IncreaseLevel(engine::GameObject& target) = 0;
};

}  // namespace sdk
