#pragma once
// The colour-transform skill: a colour runner's colour. Its behaviour
// (ColorTransformBehavior) hides the runner from the hunter while it stands
// on a field of its own colour. The library holds no levels of it: a slot
// always uses the level stored in it.
#include <cstdint>

#include "game/colorlayouts/ColorLayoutEnum.h"
#include "sdk/inventory/ItemHash.h"
#include "sdk/skills/AbstractSkill.h"
#include "sdk/skills/AbstractSkillLevel.h"
#include "sdk/skills/SkillLevelSettings.h"

namespace game {

class ColorTransformSkill : public sdk::AbstractSkill {
 public:
  static int32_t id() {
    static const int32_t value = sdk::ItemHash("ColorTransformSkill");
    return value;
  }
  int32_t Id() const override { return id(); }
};

class ColorTransformSkillLevel : public sdk::AbstractSkillLevel {
 public:
  explicit ColorTransformSkillLevel(game::ColorLayoutEnum color) : _colorLayoutEnum(color) {}
  int32_t Id() const override { return ColorTransformSkill::id(); }
  game::ColorLayoutEnum ColorLayoutEnum() const { return _colorLayoutEnum; }
  void SetColorLayoutEnum(game::ColorLayoutEnum color) { _colorLayoutEnum = color; }

 private:
  game::ColorLayoutEnum _colorLayoutEnum;
};

using ColorTransformSkillSettings = sdk::SkillLevelSettings<ColorTransformSkillLevel>;

}  // namespace game
