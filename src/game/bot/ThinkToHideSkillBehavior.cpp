/*
 * Picks a hiding area in graded tries. LevelUp must run first, since it turns the smartness into
 * two match values and a rate; until then all three tries ask for 0. GetAreaToHide draws the order
 * once per call and walks it.
 */
#include "game/bot/ThinkToHideSkillBehavior.h"

#include "engine/core/Random.h"

namespace game {

void ThinkToHideSkillBehavior::LevelUp(const ThinkToHideSkillLevel& level) {
  _smartLevel = level.SmartLevel;
  SetUpSmartLevelConfig();
}

void ThinkToHideSkillBehavior::SetUpSmartLevelConfig() {
  auto configure = [this](MatchValueEnum maxValue, MatchValueEnum minValue, int maxRate) {
    _maxMatchValue = maxValue;
    _minMatchValue = minValue;
    _maxMatchValueRate = static_cast<float>(maxRate);
  };
  switch (_smartLevel) {
    case SmartLevel::Noob:
      configure(MatchValueEnum::OneHundred, MatchValueEnum::Seventy, NOOB_MAX_MATCH_VALUE_RATE);
      break;
    case SmartLevel::Middle:
      configure(MatchValueEnum::Fifty, MatchValueEnum::Thirty, MIDDLE_MAX_MATCH_VALUE_RATE);
      break;
    case SmartLevel::Pro:
      configure(MatchValueEnum::Thirty, MatchValueEnum::Zero, PRO_MAX_MATCH_VALUE_RATE);
      break;
  }
}

std::array<MatchValueEnum, 3> ThinkToHideSkillBehavior::GetMatchValueBySmartLevel() const {
  // A rate of 70 needs a draw above 1 - 0.7 = 0.3.
  const bool higherFirst = engine::Random::value() > 1 - _maxMatchValueRate / 100;
  if (higherFirst) return {_maxMatchValue, _minMatchValue, MatchValueEnum::Zero};
  return {_minMatchValue, _maxMatchValue, MatchValueEnum::Zero};
}

HidingPlace ThinkToHideSkillBehavior::GetAreaToHide(const RoomItem& roomItem, IHidingAreas& areas) const {
  for (MatchValueEnum value : GetMatchValueBySmartLevel()) {
    const int matchValue = static_cast<int>(value);
    // GetArea marks what it returns as taken, so stopping at the first hit uses up just one area.
    if (Area* area = areas.GetArea(roomItem, matchValue)) return {area, matchValue};
  }
  return {areas.GetAreaIfNull(), std::nullopt};
}

}  // namespace game
