#pragma once
// AbstractSkillBehavior<Level>: the base of a skill's behaviour, the part on
// the character's object that does the work. Its slot hands it each level
// through LevelUp.
#include "engine/core/Behaviour.h"

namespace sdk {

template <class Level>
class AbstractSkillBehavior : public engine::Behaviour {
 public:
  virtual void LevelUp(const Level& level) = 0;
};

}  // namespace sdk
