#pragma once
// ThinkToHideSkill: a runner bot's choice of a hiding area for its disguise,
// graded by the bot's smartness.
#include <cstdint>

#include "sdk/inventory/ItemHash.h"
#include "sdk/skills/AbstractSkill.h"

namespace game {

class ThinkToHideSkill : public sdk::AbstractSkill {
 public:
  // The id shared by the skill, its levels and its slot; hashed on first use.
  static int32_t id() {
    static const int32_t value = sdk::ItemHash("ThinkToHideSkill");
    return value;
  }
  int32_t Id() const override { return id(); }
};

}  // namespace game
