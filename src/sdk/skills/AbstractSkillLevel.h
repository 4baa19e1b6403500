#pragma once
// AbstractSkillLevel: the base of every level class. Concrete levels override
// Id with their skill class's static id; the base reports 0.
#include "engine/assets/ContentNode.h"
#include "sdk/skills/ISkillLevel.h"

namespace sdk {

class AbstractSkillLevel : public ISkillLevel {
 public:
  explicit AbstractSkillLevel(int32_t index = 0) : _index(index) {}

  int32_t Index() const override { return _index; }
  int32_t Id() const override { return 0; }

 protected:
  int32_t _index;
};

// Reads a level number: a whole number, 0 or more.
inline int32_t ReadLevelNumber(const engine::ContentNode& node) {
  const int32_t index = node.Int();
  if (index < 0) node.Fail("a level number of 0 or more");
  return index;
}

}  // namespace sdk
