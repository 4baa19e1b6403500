#pragma once
// NamedSkill<Skill>: a skill known by its name, Skill::kName. Its id, the
// hash of the name, is shared by the skill, its levels and its slot; hashed on
// first use.
#include <cstdint>

#include "sdk/inventory/ItemHash.h"
#include "sdk/skills/AbstractSkill.h"

namespace sdk {

template <typename Skill>
class NamedSkill : public AbstractSkill {
 public:
  static int32_t id() {
    static const int32_t value = ItemHash(Skill::kName);
    return value;
  }
  int32_t Id() const override { return id(); }
};

}  // namespace sdk
