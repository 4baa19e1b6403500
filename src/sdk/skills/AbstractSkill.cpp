/*
 * Makes both storage calls throw with the skill's name, so code that handles a skill as a stored
 * IEntity fails at once.
 */
#include "sdk/skills/AbstractSkill.h"

#include <stdexcept>

namespace sdk {

void AbstractSkill::Save(std::string_view) {
  throw std::logic_error("skill \"" + name + "\": Save is not implemented (skills are never stored)");
}

void AbstractSkill::LoadPlayerPrefs(std::string_view) {
  throw std::logic_error("skill \"" + name + "\": LoadPlayerPrefs is not implemented (skills are never stored)");
}

}  // namespace sdk
