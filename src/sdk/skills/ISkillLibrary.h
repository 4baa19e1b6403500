#pragma once
// ISkillLibrary: the authored skills and levels of the player's characters.
#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/skills/ISkill.h"
#include "sdk/skills/ISkillLevel.h"

namespace sdk {

using SkillLevels = std::vector<std::shared_ptr<const ISkillLevel>>;

class ISkillLibrary {
 public:
  virtual ~ISkillLibrary() = default;
  // Throw std::out_of_range for a skill the library does not hold.
  virtual const ISkill& GetSkill(int32_t skillId) const = 0;
  virtual const SkillLevels& GetSkillLevels(int32_t skillId) const = 0;
  // nullptr when the library holds no levels of the skill; the first level
  // with that index otherwise, and std::out_of_range when there is none.
  virtual const ISkillLevel* GetSkillLevel(int32_t skillId, int32_t levelIndex) const = 0;
};

}  // namespace sdk
