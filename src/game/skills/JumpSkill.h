#pragma once
// JumpSkill: launching a runner that touches a spring along a parabola to the
// spring's landing point.
#include <cstdint>

#include "sdk/inventory/ItemHash.h"
#include "sdk/skills/AbstractSkill.h"

namespace game {

class JumpSkill : public sdk::AbstractSkill {
 public:
  // The id shared by the skill, its levels and its slot; hashed on first use.
  static int32_t id() {
    static const int32_t value = sdk::ItemHash("JumpSkill");
    return value;
  }
  int32_t Id() const override { return id(); }
};

}  // namespace game
