#pragma once
// ThinkToHideSkill: a runner bot's choice of a hiding area for its disguise,
// graded by the bot's smartness.
#include <string_view>

#include "sdk/skills/NamedSkill.h"

namespace game {

class ThinkToHideSkill : public sdk::NamedSkill<ThinkToHideSkill> {
 public:
  static constexpr std::string_view kName = "ThinkToHideSkill";
};

}  // namespace game
