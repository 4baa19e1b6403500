#pragma once
// ThinkToSeekSkill: the computer hunter's choice of the runners it visits, and
// in which order, graded by its smartness.
#include <string_view>

#include "sdk/skills/NamedSkill.h"

namespace game {

class ThinkToSeekSkill : public sdk::NamedSkill<ThinkToSeekSkill> {
 public:
  // Its level reports id 0.
  static constexpr std::string_view kName = "ThinkToSeekSkill";
};

}  // namespace game
