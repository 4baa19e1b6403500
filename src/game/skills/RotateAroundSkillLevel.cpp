/*
 * Turns a content node into a view-turning level and refuses a speed of 0 or below. The settings
 * reader hands on the level reader, so its level passes the same check.
 */
#include "game/skills/RotateAroundSkillLevel.h"

namespace game {

RotateAroundSkillLevel ReadRotateAroundSkillLevel(const engine::ContentNode& node) {
  node.ExpectFields({"index", "speed"});
  const float speed = node["speed"].Float();
  if (speed <= 0) node["speed"].Fail("a turning speed above 0 degrees per step");
  return RotateAroundSkillLevel(speed, sdk::ReadLevelNumber(node["index"]));
}

RotateAroundSkillSettings ReadRotateAroundSkillSettings(const engine::ContentNode& node, std::string assetName) {
  return sdk::ReadSkillLevelSettings(node, std::move(assetName), &ReadRotateAroundSkillLevel);
}

}  // namespace game
