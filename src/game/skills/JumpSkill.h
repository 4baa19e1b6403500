#pragma once
// JumpSkill: launching a runner that touches a spring along a parabola to the
// spring's landing point.
#include <string_view>

#include "sdk/skills/NamedSkill.h"

namespace game {

class JumpSkill : public sdk::NamedSkill<JumpSkill> {
 public:
  static constexpr std::string_view kName = "JumpSkill";
};

}  // namespace game
