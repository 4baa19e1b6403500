/*
 * Turns the smartness stored by LevelUp into a wanted rating and scans the route table for the
 * first route that has exactly this rating for the asked colour.
 */
#include "game/colormode/ThinkToEscapeSkill.h"

namespace game {

RouteQualityEnum ThinkToEscapeSkillBehavior::GetRouteQualityBasedOnSmartLevel() const {
  switch (_smartLevel) {
    case SmartLevel::Middle:
      return RouteQualityEnum::Normal;
    case SmartLevel::Pro:
      return RouteQualityEnum::Good;
    default:
      return RouteQualityEnum::Bad;
  }
}

std::optional<Route> ThinkToEscapeSkillBehavior::GetRouteToRun(ColorLayoutEnum color,
                                                               const RoomRouteQuality& roomRouteQuality) const {
  const RouteQualityEnum wanted = GetRouteQualityBasedOnSmartLevel();
  for (const RouteQuality& quality : roomRouteQuality.routesQuality) {
    // A route that does not rate this colour is passed over.
    const auto it = quality.colorQuality.find(color);
    if (it != quality.colorQuality.end() && it->second == wanted) return quality.routesSettings.route;
  }
  return std::nullopt;
}

}  // namespace game
