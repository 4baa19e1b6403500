#pragma once
// MoveSkill: moving a runner by setting its rigid body's velocity. The
// player's runner is driven by the joystick, the runner bots along roads.
#include <string_view>

#include "sdk/skills/NamedSkill.h"

namespace game {

class MoveSkill : public sdk::NamedSkill<MoveSkill> {
 public:
  static constexpr std::string_view kName = "MoveSkill";
};

}  // namespace game
