#pragma once
// ThinkToSeekSkill: the computer hunter's choice of the runners it visits, and
// in which order, graded by its smartness.
#include <cstdint>

#include "sdk/inventory/ItemHash.h"
#include "sdk/skills/AbstractSkill.h"

namespace game {

class ThinkToSeekSkill : public sdk::AbstractSkill {
 public:
  // The id of the skill and its slot (its level reports 0); hashed on first use.
  static int32_t id() {
    static const int32_t value = sdk::ItemHash("ThinkToSeekSkill");
    return value;
  }
  int32_t Id() const override { return id(); }
};

}  // namespace game
