#pragma once
// RotateAroundSkill: the hunter player turning the view with the joystick,
// yaw and pitch.
#include <cstdint>

#include "sdk/inventory/ItemHash.h"
#include "sdk/skills/AbstractSkill.h"

namespace game {

class RotateAroundSkill : public sdk::AbstractSkill {
 public:
  // The id shared by the skill, its levels and its slot; hashed on first use.
  static int32_t id() {
    static const int32_t value = sdk::ItemHash("RotateAroundSkill");
    return value;
  }
  int32_t Id() const override { return id(); }
};

}  // namespace game
