#pragma once
// HunterMoveSkill: walking a computer-controlled hunter to a target on the
// navigation mesh, with arrival reported on the horizontal plane.
#include <cstdint>

#include "sdk/inventory/ItemHash.h"
#include "sdk/skills/AbstractSkill.h"

namespace game {

class HunterMoveSkill : public sdk::AbstractSkill {
 public:
  // The id shared by the skill, its levels and its slot; hashed on first use.
  static int32_t id() {
    static const int32_t value = sdk::ItemHash("HunterMoveSkill");
    return value;
  }
  int32_t Id() const override { return id(); }
};

}  // namespace game
