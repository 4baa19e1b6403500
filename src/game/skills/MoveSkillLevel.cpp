/*
 * Builds a runner's speed level from a content node and refuses a speed that would leave the
 * runner standing.
 */
#include "game/skills/MoveSkillLevel.h"

namespace game {

MoveSkillLevel ReadMoveSkillLevel(const engine::ContentNode& node) {
  node.ExpectFields({"index", "modifierOperator", "speed"});
  const sdk::PercentAttribute speed = sdk::ReadPercentAttribute(node["speed"]);
  // Tests the same Point() that OnMove multiplies the direction by, so a zero or negative result
  // fails at reading.
  if (speed.Point() <= 0) node["speed"].Fail("a speed above 0 metres per second");
  MoveSkillLevel level(speed, sdk::ReadLevelNumber(node["index"]));
  if (auto modifier = node.Find("modifierOperator")) level.modifierOperator = sdk::ReadModifierOperator(*modifier);
  return level;
}

MoveSkillLevelSettings ReadMoveSkillLevelSettings(const engine::ContentNode& node, std::string assetName) {
  return sdk::ReadSkillLevelSettings(node, std::move(assetName), &ReadMoveSkillLevel);
}

}  // namespace game
