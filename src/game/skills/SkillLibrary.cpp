/*
 * Reads the authored skills and levels into plain fields, then copies them into two maps keyed by
 * skill id, from which the lookups answer. ReadSkillLibrarySettings fills and checks the fields
 * but leaves the maps empty, so LoadSkillDictionary has to run before any lookup. Loading again
 * replaces the entries, so references and pointers from earlier lookups must not be kept across
 * it.
 */
#include "game/skills/SkillLibrary.h"

#include <stdexcept>

namespace game {
namespace {

template <class Skill>
Skill ReadSkill(const engine::ContentNode& node) {
  node.ExpectFields({"name"});
  Skill skill;
  skill.name = node["name"].String();
  return skill;
}

// Reads the levels of one skill and checks that their numbers are unique and
// that the numbers the players ask for are all there.
template <class Level>
std::vector<Level> ReadLevels(const engine::ContentNode& node, Level (*readLevel)(const engine::ContentNode&),
                              std::initializer_list<int32_t> requiredIndices, std::string_view requiredText) {
  std::vector<Level> levels;
  for (const engine::ContentNode& element : node.Elements()) {
    levels.push_back(readLevel(element));
    const int32_t index = levels.back().Index();
    // Compares the new level with the earlier ones only; i + 1 < size leaves out the new one
    // itself. In the list 1, 2, 1 the third element is reported, at its own "index" field.
    for (std::size_t i = 0; i + 1 < levels.size(); ++i)
      if (levels[i].Index() == index) element["index"].Fail("a level number not used before in this list");
  }
  // A missing number is reported on the list as a whole, as no single element is at fault; an
  // empty list fails here too. Numbers beyond the required ones are accepted.
  for (int32_t required : requiredIndices) {
    bool found = false;
    for (const Level& level : levels) found = found || level.Index() == required;
    if (!found) node.Fail(std::string(requiredText));
  }
  return levels;
}

// Copies each level, in order, into shared ownership, so that levels of different types fit the
// one list type the map holds.
template <class Level>
sdk::SkillLevels ShareCopies(const std::vector<Level>& levels) {
  sdk::SkillLevels shared;
  for (const Level& level : levels) shared.push_back(std::make_shared<Level>(level));
  return shared;
}

}  // namespace

void SkillLibrary::LoadSkillDictionary() {
  // The fire skill is entered although no level of it is: its slot finds its
  // projectile through the skill.
  _skills = {{MoveSkill::id(), std::make_shared<MoveSkill>(moveSkill)},
             {RotateAroundSkill::id(), std::make_shared<RotateAroundSkill>(rotateAroundSkill)},
             {sdk::FireSkill::id(), std::make_shared<sdk::FireSkill>(fireSkill)}};
  // The fire skill has no entry here, so GetSkillLevels throws for its id while GetSkillLevel
  // returns null.
  _skillLevels = {{MoveSkill::id(), ShareCopies(moveSkillLevels)},
                  {RotateAroundSkill::id(), ShareCopies(rotateAroundSkillLevels)}};
}

const sdk::ISkill& SkillLibrary::GetSkill(int32_t skillId) const {
  const auto entry = _skills.find(skillId);
  if (entry == _skills.end())
    throw std::out_of_range("the skill library holds no skill with id " + std::to_string(skillId));
  return *entry->second;
}

const sdk::SkillLevels& SkillLibrary::GetSkillLevels(int32_t skillId) const {
  const auto entry = _skillLevels.find(skillId);
  if (entry == _skillLevels.end())
    throw std::out_of_range("the skill library holds no levels of the skill with id " + std::to_string(skillId));
  return entry->second;
}

// Tells two misses apart: null when the skill has no level list, which callers must check for, and
// an exception when the list lacks the number. With move levels 1 and 2 loaded, asking for move
// level 3 throws.
const sdk::ISkillLevel* SkillLibrary::GetSkillLevel(int32_t skillId, int32_t levelIndex) const {
  const auto entry = _skillLevels.find(skillId);
  if (entry == _skillLevels.end()) return nullptr;
  for (const auto& level : entry->second)
    if (level->Index() == levelIndex) return level.get();
  throw std::out_of_range("the skill library holds no level " + std::to_string(levelIndex) + " of the skill with id " +
                          std::to_string(skillId));
}

SkillLibrarySettings ReadSkillLibrarySettings(const engine::ContentNode& node, std::string assetName) {
  node.ExpectFields({"library"});
  const engine::ContentNode library = node["library"];
  library.ExpectFields({"moveSkill", "fireSkill", "rotateAroundSkill", "moveSkillLevels", "rotateAroundSkillLevels"});
  SkillLibrarySettings settings{std::move(assetName), {}};
  SkillLibrary& l = settings.library;
  l.moveSkill = ReadSkill<MoveSkill>(library["moveSkill"]);
  l.rotateAroundSkill = ReadSkill<RotateAroundSkill>(library["rotateAroundSkill"]);
  // Without this field fireSkill keeps its default values, and LoadSkillDictionary enters it all
  // the same.
  if (auto fire = library.Find("fireSkill")) {
    fire->ExpectFields({"name", "projectile"});
    l.fireSkill.name = (*fire)["name"].String();
    l.fireSkill.projectileModel = (*fire)["projectile"].String();
    // The projectile's model is bound later by this name, so an empty one is refused while the
    // field can still be pointed out.
    if (l.fireSkill.projectileModel.empty()) (*fire)["projectile"].Fail("the name of a model prefab");
  }
  l.moveSkillLevels = ReadLevels(library["moveSkillLevels"], &ReadMoveSkillLevel, {1, 2},
                                 "move levels 1 (the runner player's) and 2 (the colour runner player's)");
  l.rotateAroundSkillLevels = ReadLevels(library["rotateAroundSkillLevels"], &ReadRotateAroundSkillLevel, {1},
                                         "a rotate-around level 1 (the hunter player's)");
  return settings;
}

}  // namespace game
