#pragma once
// HunterMoveSkill: walking a computer-controlled hunter to a target on the
// navigation mesh, with arrival reported on the horizontal plane.
#include <string_view>

#include "sdk/skills/NamedSkill.h"

namespace game {

class HunterMoveSkill : public sdk::NamedSkill<HunterMoveSkill> {
 public:
  static constexpr std::string_view kName = "HunterMoveSkill";
};

}  // namespace game
