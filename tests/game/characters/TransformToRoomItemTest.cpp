// The item transformation: while the round waits for its start or runs, a
// runner that stands is shown as its item and one that moves or jumps as its
// character; in the other states only explicit calls change the form.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "game/characters/RoomScene.h"
#include "game/characters/TransformToRoomItem.h"

namespace {

using game::RunnerRoundState;
using services::Constants;

// One bot standing at the player's start, with the transformation under test. The helpers read the
// active flags of the two child objects, so the tests check what is shown and not only what
// IsItemForm reports.
struct TransformToRoomItemTest : test::RoomScene {
  game::BotController* bot = nullptr;
  game::TransformToRoomItem* transformation = nullptr;

  void SetUp() override {
    RoomScene::SetUp();
    bot = &RunningBot(game::SmartLevel::Noob, Start());
    transformation = bot->GetComponent<game::TransformToRoomItem>();
  }
  bool CharacterShown() const {
    return bot->transform().GetChild(Constants::MODEL_CHARACTER_INDEX).gameObject().activeSelf();
  }
  bool ItemShown() const { return game::RunnerDisguise(bot->gameObject()).activeSelf(); }
  bool Playing(std::string_view state) const {
    auto* animator =
        bot->transform().GetChild(Constants::MODEL_CHARACTER_INDEX).gameObject().GetComponent<engine::Animator>();
    return animator->GetCurrentStateInfo(0).IsName(state);
  }
  // Walks away from the start, far enough to stay on the way for a while.
  void Walk() { bot->MoveSkill()->MoveTo(Start() + glm::vec3(0, 0, 3)); }
};

TEST_F(TransformToRoomItemTest, StandingShowsTheItemAndMovingTheCharacterDuringTheCountdownAndTheRun) {
  // The round is still in InitRound, where standing does not bring up the item.
  Frames(1);
  EXPECT_TRUE(CharacterShown()) << "starts as the character";
  EXPECT_FALSE(ItemShown());
  EXPECT_TRUE(Playing(Constants::PLAYER_ANIM_IDLE));

  for (RunnerRoundState state : {RunnerRoundState::WaitingStart, RunnerRoundState::Running}) {
    SCOPED_TRACE(std::string(game::ToString(state)));
    SetState(state);
    // The second pass would otherwise begin where the first walk ended, 3 units along z, which is
    // the very target of Walk, and the bot would have no way to go.
    bot->transform().SetPosition(Start());
    Frames(1);
    EXPECT_TRUE(ItemShown()) << "standing still";
    EXPECT_FALSE(CharacterShown());
    EXPECT_TRUE(transformation->IsItemForm());

    Walk();
    // Two steps are 0.04 s, far too short for the 3 units, so the bot is surely still on its way
    // when the checks run.
    Frames(2);
    EXPECT_TRUE(CharacterShown()) << "moving";
    EXPECT_FALSE(ItemShown());
    EXPECT_TRUE(Playing(Constants::RUN_ANIMATION));
    // With the two frames above this makes 42 steps or 0.84 s for 3 units, so the test needs a bot
    // that covers about 3.6 units a second or more.
    Frames(40);  // arrived
    EXPECT_FALSE(bot->MoveSkill()->isMoving.Value());
    EXPECT_TRUE(ItemShown()) << "standing again";
  }
}

TEST_F(TransformToRoomItemTest, AJumpKeepsTheCharacterEvenWithoutMoving) {
  SetState(RunnerRoundState::Running);
  Frames(2);
  ASSERT_TRUE(ItemShown());
  // Only the flag is set and the bot is given no destination, so jumping alone has to bring back
  // the character.
  bot->JumpSkill()->SetIsJumping(true);
  Frames(1);
  EXPECT_TRUE(CharacterShown());
  EXPECT_FALSE(ItemShown());
  Frames(10);
  EXPECT_TRUE(CharacterShown()) << "every step of the jump";
  EXPECT_TRUE(Playing(Constants::JUMP_ANIMATION));
  // Eleven steps of 0.02 s have passed since the jump began, 0.22 s in all. A clip restarted at
  // every step would never get past the progress of a single step.
  EXPECT_GT(
      bot->transform().GetChild(0).gameObject().GetComponent<engine::Animator>()->GetCurrentStateInfo(0).normalizedTime,
      0.2f)
      << "the jump clip plays on instead of restarting every step";
  bot->JumpSkill()->SetIsJumping(false);
  Frames(1);
  EXPECT_TRUE(ItemShown()) << "landed and standing";
}

TEST_F(TransformToRoomItemTest, OutsideTheCountdownAndTheRunOnlyCallsChangeTheForm) {
  Frames(1);
  for (RunnerRoundState state : {RunnerRoundState::InitRound, RunnerRoundState::HideAndSeek, RunnerRoundState::End}) {
    SCOPED_TRACE(std::string(game::ToString(state)));
    SetState(state);
    // In these states the form has to be set by a call first; the walk that follows then shows
    // that moving leaves it alone.
    transformation->TransformToItem();
    Walk();
    Frames(3);
    EXPECT_TRUE(ItemShown()) << "moving does not show the character";
    EXPECT_FALSE(CharacterShown());
    bot->transform().SetPosition(Start());

    transformation->TransformToModel();  // a caught runner
    // Time for the walk to end. During the countdown or the run a bot standing like this would
    // turn into its item.
    Frames(40);
    EXPECT_FALSE(bot->MoveSkill()->isMoving.Value());
    EXPECT_TRUE(CharacterShown()) << "standing does not show the item";
    EXPECT_FALSE(ItemShown());
  }
}

TEST_F(TransformToRoomItemTest, AReplacedItemModelIsTakenInTheCurrentForm) {
  // A standing bot takes item form during the countdown, which gives the swap below a current form
  // to carry over.
  SetState(RunnerRoundState::WaitingStart);
  Frames(1);
  ASSERT_TRUE(transformation->IsItemForm());
  // The round swaps the disguise: a new one in where the runner stands, the old one gone.
  const engine::Ref<engine::GameObject> old = &game::RunnerDisguise(bot->gameObject());
  engine::GameObject& special = engine::GameObject::Create("Special");
  // Five units off, so the position check passes only if loading moves the new disguise to the
  // runner.
  special.transform().SetPosition(Start() + glm::vec3(5, 0, 0));
  game::SetRunnerDisguise(bot->gameObject(), special);
  // SetRunnerDisguise only changes the child objects; this call makes the component take up the
  // new one, and it has to come after the swap.
  transformation->LoadTransformItemModel();
  EXPECT_EQ(&game::RunnerDisguise(bot->gameObject()), &special);
  EXPECT_EQ(special.transform().position(), bot->transform().position());
  EXPECT_TRUE(special.activeSelf());
  EXPECT_FALSE(CharacterShown());
  // The old disguise must be hidden at once, since it is destroyed only when the frame ends and
  // would otherwise be seen together with the new one.
  EXPECT_FALSE(old->activeInHierarchy());

  transformation->TransformToModel();
  EXPECT_FALSE(special.activeSelf()) << "the new model is the one switched";
  Frames(1);
  EXPECT_FALSE(old) << "the old disguise is destroyed";
}

}  // namespace
