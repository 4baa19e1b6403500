/*
 * Fetches the skill library from the game manager and builds over it the factory that pairs the
 * move, jump and rotate-around skill ids with their slot types.
 */
#include "game/skills/PlayerSkillSlots.h"

#include <stdexcept>
#include <string>

#include "game/skills/JumpSkillSlot.h"
#include "game/skills/MoveSkillSlot.h"
#include "game/skills/RotateAroundSkillSlot.h"
#include "sdk/game/AbstractGameManager.h"

namespace game {

const sdk::ISkillLibrary& GameSkillLibrary(std::string_view system) {
  const sdk::ISkillLibrary* library = sdk::AbstractGameManager::Instance().SkillLibrary();
  // Stops here with the caller's name in the message, since a returned reference cannot express a
  // missing library.
  if (!library) throw std::logic_error(std::string(system) + ": the game manager holds no skill library");
  return *library;
}

sdk::SkillSlotFactory PlayerSkillSlots(const sdk::ISkillLibrary& library) {
  sdk::SkillSlotFactory kinds(library);
  kinds.Add<MoveSkillSlot>(MoveSkill::id())
      .Add<JumpSkillSlot>(JumpSkill::id())
      .Add<RotateAroundSkillSlot>(RotateAroundSkill::id());
  return kinds;
}

}  // namespace game
