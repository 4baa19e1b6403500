#pragma once
// ISkillLevel: the numbers of one level of a skill, identified by the id of
// its skill and its level number.
#include <cstdint>

namespace sdk {

class ISkillLevel {
 public:
  virtual ~ISkillLevel() = default;
  // The id of the skill this level belongs to.
  virtual int32_t Id() const = 0;
  virtual int32_t Index() const = 0;
};

}  // namespace sdk
