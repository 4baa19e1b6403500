#pragma once
// MoveSkill: moving a runner by setting its rigid body's velocity. The
// player's runner is driven by the joystick, the runner bots along roads.
#include <cstdint>

#include "sdk/inventory/ItemHash.h"
#include "sdk/skills/AbstractSkill.h"

namespace game {

class MoveSkill : public sdk::AbstractSkill {
 public:
  // The id shared by the skill, its levels and its slot; hashed on first use.
  static int32_t id() {
    static const int32_t value = sdk::ItemHash("MoveSkill");
    return value;
  }
  int32_t Id() const override { return id(); }
};

}  // namespace game
