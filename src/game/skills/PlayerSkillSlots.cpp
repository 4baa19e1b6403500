#include "game/skills/PlayerSkillSlots.h"

#include "game/skills/JumpSkillSlot.h"
#include "game/skills/MoveSkillSlot.h"
#include "game/skills/RotateAroundSkillSlot.h"

namespace game {

sdk::SkillSlotFactory PlayerSkillSlots(const sdk::ISkillLibrary& library) {
  sdk::SkillSlotFactory kinds(library);
  kinds.Add<MoveSkillSlot>(MoveSkill::id())
      .Add<JumpSkillSlot>(JumpSkill::id())
      .Add<RotateAroundSkillSlot>(RotateAroundSkill::id());
  return kinds;
}

}  // namespace game
