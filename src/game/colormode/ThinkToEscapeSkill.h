#pragma once
// The think-to-escape skill: which escape route a colour bot runs. The route
// table of the layout in play rates each route per colour; the bot wants a
// route rated by its smartness (Noob: bad, Middle: normal, Pro: good, any
// other: bad) for its own colour and takes the first such route in the table.
#include <cstdint>
#include <optional>

#include "game/colorlayouts/Route.h"
#include "game/roundsettings/RoundTypes.h"
#include "sdk/inventory/ItemHash.h"
#include "sdk/skills/AbstractSkill.h"
#include "sdk/skills/AbstractSkillBehavior.h"
#include "sdk/skills/AbstractSkillLevel.h"
#include "sdk/skills/SkillSlot.h"

namespace game {

class ThinkToEscapeSkill : public sdk::AbstractSkill {
 public:
  static int32_t id() {
    static const int32_t value = sdk::ItemHash("ThinkToEscapeSkill");
    return value;
  }
  int32_t Id() const override { return id(); }
};

class ThinkToEscapeSkillLevel : public sdk::AbstractSkillLevel {
 public:
  explicit ThinkToEscapeSkillLevel(game::SmartLevel smartLevel) : SmartLevel(smartLevel) {}
  int32_t Id() const override { return ThinkToEscapeSkill::id(); }
  game::SmartLevel SmartLevel;
};

class ThinkToEscapeSkillBehavior : public sdk::AbstractSkillBehavior<ThinkToEscapeSkillLevel> {
  ENGINE_COMPONENT(game::ThinkToEscapeSkillBehavior)

  void LevelUp(const ThinkToEscapeSkillLevel& level) override { _smartLevel = level.SmartLevel; }
  RouteQualityEnum GetRouteQualityBasedOnSmartLevel() const;
  // The route for a runner of this colour in the given table, or none.
  std::optional<Route> GetRouteToRun(ColorLayoutEnum color, const RoomRouteQuality& roomRouteQuality) const;

 private:
  game::SmartLevel _smartLevel = game::SmartLevel::Noob;
};

class ThinkToEscapeSkillSlot : public sdk::SkillSlot<ThinkToEscapeSkillLevel, ThinkToEscapeSkillBehavior> {
 public:
  using SkillSlot::SkillSlot;
  int32_t SkillId() const override { return ThinkToEscapeSkill::id(); }
};

}  // namespace game
