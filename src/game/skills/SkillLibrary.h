#pragma once
// SkillLibrary: the authored skills and levels of the player's characters:
// the move skill (level 1 for the runner player, 2 for the colour runner
// player), the rotate-around skill (level 1 for the hunter player) and the
// fire skill with its projectile (no levels). Lookups answer only after
// LoadSkillDictionary(), which the game manager calls once at start.
// SkillLibrarySettings holds the library in "library".
//
// The fire skill names its projectile by model (fireSkill.projectileModel);
// whoever loads the models binds fireSkill.projectile to that model before
// LoadSkillDictionary.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ContentNode.h"
#include "game/skills/MoveSkill.h"
#include "game/skills/MoveSkillLevel.h"
#include "game/skills/RotateAroundSkill.h"
#include "game/skills/RotateAroundSkillLevel.h"
#include "sdk/skills/FireSkill.h"
#include "sdk/skills/ISkillLibrary.h"

namespace game {

class SkillLibrary : public sdk::ISkillLibrary {
 public:
  MoveSkill moveSkill;
  sdk::FireSkill fireSkill;
  RotateAroundSkill rotateAroundSkill;
  std::vector<MoveSkillLevel> moveSkillLevels;
  std::vector<RotateAroundSkillLevel> rotateAroundSkillLevels;

  // Enters the move, rotate-around and fire skills, and the levels of the
  // first two. The entries are copies: later changes to the fields above are
  // not seen.
  void LoadSkillDictionary();

  const sdk::ISkill& GetSkill(int32_t skillId) const override;
  const sdk::SkillLevels& GetSkillLevels(int32_t skillId) const override;
  const sdk::ISkillLevel* GetSkillLevel(int32_t skillId, int32_t levelIndex) const override;

 private:
  std::map<int32_t, std::shared_ptr<const sdk::ISkill>> _skills;
  std::map<int32_t, sdk::SkillLevels> _skillLevels;
};

struct SkillLibrarySettings {
  std::string assetName;
  SkillLibrary library;
};

// Reads {"library": {"moveSkill": {"name"}, "rotateAroundSkill": {"name"},
// "fireSkill" (optional): {"name", "projectile": model name},
// "moveSkillLevels": [...], "rotateAroundSkillLevels": [...]}}. Level numbers
// are unique per skill, and the levels the players ask for (move 1 and 2,
// rotate-around 1) must be there.
SkillLibrarySettings ReadSkillLibrarySettings(const engine::ContentNode& node, std::string assetName);

}  // namespace game
