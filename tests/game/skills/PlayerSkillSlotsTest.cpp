// The slot kinds the player's skill systems create, and those they refuse.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/skills/JumpSkillSlot.h"
#include "game/skills/MoveSkillSlot.h"
#include "game/skills/PlayerSkillSlots.h"
#include "game/skills/SkillLibrary.h"

namespace {

// Asks the player's slot factory for each kind by skill id and checks the concrete slot type it
// returns, or the error it throws.
TEST(PlayerSkillSlots, CreateTheMoveAndJumpSlotsAndNoOthers) {
  const game::SkillLibrary library;
  const sdk::SkillSlotFactory kinds = game::PlayerSkillSlots(library);
  EXPECT_NE(dynamic_cast<game::MoveSkillSlot*>(kinds.Create(game::MoveSkill::id(), 0).get()), nullptr);
  EXPECT_NE(dynamic_cast<game::JumpSkillSlot*>(kinds.Create(game::JumpSkill::id(), 0).get()), nullptr);
  // One id belongs to a real skill that this factory doesn't offer, the other to no skill in the
  // library; both must fail alike.
  for (int32_t refused : {sdk::FireSkill::id(), sdk::ItemHash("NoSuchSkill")}) {
    try {
      (void)kinds.Create(refused, 0);
      // Records the failure without leaving the test, so the second id is still tried.
      ADD_FAILURE() << "created a slot for " << refused;
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), "No Skill Slot to create");
    }
  }
}

}  // namespace
