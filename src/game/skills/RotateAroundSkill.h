#pragma once
// RotateAroundSkill: the hunter player turning the view with the joystick,
// yaw and pitch.
#include <string_view>

#include "sdk/skills/NamedSkill.h"

namespace game {

class RotateAroundSkill : public sdk::NamedSkill<RotateAroundSkill> {
 public:
  static constexpr std::string_view kName = "RotateAroundSkill";
};

}  // namespace game
