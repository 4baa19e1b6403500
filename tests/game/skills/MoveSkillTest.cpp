// The move skill: the player's runner follows the joystick the opposite way
// of the stick and stops when it rests, with footsteps; the tutorial freezes
// the control until the stick is released; bots walk roads point by point,
// give up walking when hide-and-seek begins, and are teleported into place.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/ui/Joystick.h"
#include "game/skills/JumpSkillBehavior.h"
#include "game/skills/MoveSkillSlot.h"
#include "game/skills/RunnerScene.h"
#include "game/skills/RunnerSkillSystem.h"
#include "game/skills/TutorialEvents.h"
#include "services/audio/AudioManager.h"

namespace {

using engine::GameObject;
using game::MoveSkillBehavior;

// Drives move skill behaviours through simulated frames of 0.02 s and reads back velocity,
// position, model facing, the isMoving stream and the round's input count. The fixture builds one
// world per test: runtime, round and joystick as members, then a game manager fired with
// PlayRunner, the audio manager and a floor. Player() gets its behaviour from RunnerSkillSystem,
// while Bot() levels up a slot by hand against the same library. A test then sets the stick,
// raises the tutorial event, changes the round's state or calls RunTo or TeleportTo, and steps
// frames where the effect takes time.
class MoveSkillTest : public testing::Test {
 protected:
  MoveSkillTest() {
    engine::GameObject::Create("GameManager")
        .AddComponent<test::GameManager>()
        .StateMachine()
        .Fire(sdk::GameTrigger::PlayRunner);
    engine::GameObject::Create("AudioManager").AddComponent<services::AudioManager>();
    test::Floor();
  }

  // The player's runner, set up by its skill system on the first frame.
  MoveSkillBehavior& Player() {
    GameObject& player = test::Runner("Player", {0, 0, 0}, "MainPlayer");
    player.AddComponent<game::RunnerSkillSystem>(joystick);
    test::Steps(1);
    return *player.GetComponent<MoveSkillBehavior>();
  }
  // A bot's runner, set up as the bots do: their own 6 m/s level.
  MoveSkillBehavior& Bot(glm::vec3 position) {
    // The slot reference is used only within this call, because a later emplace_back may
    // reallocate botSlots; callers get the behaviour instead. LevelUp has to come before
    // SkillBehavior(), since it is what gives the slot its runner.
    auto& slot =
        botSlots.emplace_back(library(), std::make_shared<game::MoveSkillLevel>(sdk::PercentAttribute(6, 0), 0));
    slot.LevelUp(test::Runner("Bot", position));
    return *slot.SkillBehavior();
  }
  // Reached through the manager's Instance(), so it depends on the GameManager object the
  // constructor creates.
  const sdk::ISkillLibrary& library() { return *sdk::AbstractGameManager::Instance().SkillLibrary(); }
  bool FootstepPlaying() { return GameObject::Find("Footstep")->GetComponent<engine::AudioSource>()->isPlaying(); }
  // Child 0 is the model, the part that turns with the stick, so the facing is read there and not
  // from the runner itself.
  static glm::vec3 Facing(const MoveSkillBehavior& move) {
    return move.transform().GetChild(0).rotation() * engine::math::kForward;
  }
  static float Horizontal(glm::vec3 v) { return glm::length(glm::vec2(v.x, v.z)); }

  // Declared first so that it exists before the next two members create their objects, and is
  // destroyed after botSlots.
  engine::Runtime runtime;
  test::Round& round = GameObject::Create("Round").AddComponent<test::Round>();
  engine::Joystick& joystick = GameObject::Create("Joystick").AddComponent<engine::Joystick>();
  std::vector<game::MoveSkillSlot> botSlots;
};

TEST_F(MoveSkillTest, ThePlayerRunsAwayFromTheStickAndStopsWhenItRests) {
  MoveSkillBehavior& move = Player();
  // Base 6 raised by 25 percent: 6 * 1.25 = 7.5.
  EXPECT_EQ(move.Speed().Point(), 7.5f) << "the library's move level 1";
  EXPECT_NE(move.GetComponent<game::JumpSkillBehavior>(), nullptr);
  std::vector<bool> published;
  // Subscribing delivers the current value at once, which is the first false in the list compared
  // below. After that only changes arrive, so 25 moving steps add a single true.
  engine::Disposable watching = move.isMoving.Subscribe([&](bool moving) { published.push_back(moving); });
  auto& body = *move.GetComponent<engine::Rigidbody>();

  joystick.SetAxes(1, 0);
  test::Steps(25);
  EXPECT_NEAR(body.velocity().x, -7.5f, 1e-3);
  EXPECT_NEAR(move.transform().position().x, -7.5f * 0.5f, 0.4f) << "for about half a second";
  EXPECT_NEAR(move.transform().position().y, 0, 0.05f) << "stays on the floor";
  EXPECT_NEAR(glm::distance(Facing(move), glm::vec3(-1, 0, 0)), 0, 1e-4);
  // Exactly 25 also means that the frame run inside Player(), with the stick at rest, was not
  // counted.
  EXPECT_EQ(round.firstInputCalls, 25) << "the round hears every input step";
  EXPECT_TRUE(FootstepPlaying());

  joystick.SetAxes(0, 0);
  test::Steps(2);
  EXPECT_NEAR(Horizontal(body.velocity()), 0, 1e-3);
  const glm::vec3 stop = move.transform().position();
  test::Steps(10);
  EXPECT_NEAR(glm::distance(move.transform().position(), stop), 0, 1e-3);
  EXPECT_EQ(published, (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(FootstepPlaying());

  move.UnSubscribeInput();
  joystick.SetAxes(0, 1);
  test::Steps(5);
  EXPECT_EQ(published.back(), false) << "no input after unsubscribing";
  EXPECT_EQ(round.firstInputCalls, 25);
}

TEST_F(MoveSkillTest, TheTutorialFreezesEveryRunnerUntilTheStickIsReleased) {
  MoveSkillBehavior& player = Player();
  MoveSkillBehavior& bot = Bot({5, 0, 5});
  auto& body = *player.GetComponent<engine::Rigidbody>();
  // One event reaches both runners, so both have to be set up before it is invoked.
  game::TutorialEvents::HideInTutorialMode().Invoke();
  EXPECT_FALSE(player.canMove);
  EXPECT_FALSE(bot.canMove);

  const glm::vec3 facing = Facing(player);
  joystick.SetAxes(0, 1);
  test::Steps(10);
  EXPECT_NEAR(Horizontal(body.velocity()), 0, 1e-3) << "frozen";
  EXPECT_EQ(Facing(player), facing) << "the model does not turn";
  // isMoving follows the stick and not the body: it is true here although the velocity stays at
  // zero.
  EXPECT_TRUE(player.isMoving.Value());
  EXPECT_EQ(round.firstInputCalls, 10) << "the input still reaches the round";

  joystick.SetAxes(0, 0);
  test::Steps(1);
  EXPECT_TRUE(player.canMove);
  EXPECT_FALSE(bot.canMove) << "the bot has no stick to release";
  joystick.SetAxes(0, 1);
  test::Steps(2);
  EXPECT_NEAR(body.velocity().z, -7.5f, 1e-3);
}

TEST_F(MoveSkillTest, ABotRunsToEveryRoadPointInTurnAndStopsOnTheLast) {
  MoveSkillBehavior& bot = Bot({0, 0, 0});
  game::Area area;
  *area.road = {{4, 0, 0}, {4, 0, 5}, {-2, 0, 6}};
  std::vector<glm::vec3> stops;
  // Records where the bot stands at each false. Subscribing before RunTo makes the start position
  // stops[0], so road point i is compared with stops[i + 1].
  engine::Disposable watching = bot.isMoving.Subscribe([&](bool moving) {
    if (!moving) stops.push_back(bot.transform().position());
  });
  bot.RunTo(area);
  // The legs are 4, 5 and about 6.1 m, roughly 2.5 s at 6 m/s; 200 steps last 4 s.
  test::Steps(200);

  ASSERT_EQ(stops.size(), 4u) << "standing at the start, then at each point";
  for (std::size_t i = 0; i < area.road->size(); ++i)
    EXPECT_LE(glm::distance(stops[i + 1], (*area.road)[i]), 1.0f) << "point " << i;
  EXPECT_TRUE(bot.isMoving.IsDisposed()) << "the walk is over for good";
  EXPECT_NEAR(Horizontal(bot.GetComponent<engine::Rigidbody>()->velocity()), 0, 1e-3);
  EXPECT_NEAR(glm::distance(bot.transform().position(), stops.back()), 0, 1e-3);
  EXPECT_FALSE(FootstepPlaying()) << "bots are silent";
}

TEST_F(MoveSkillTest, WhenHideAndSeekBeginsEachRemainingPointTakesOneStep) {
  MoveSkillBehavior& bot = Bot({0, 0, 0});
  game::Area area;
  *area.road = {{15, 0, 0}, {15, 0, 15}, {0, 0, 15}};
  bot.RunTo(area);
  // Five steps cover about 0.6 m of the first 15 m leg, so all three points remain when the flag
  // changes.
  test::Steps(5);
  round.hideAndSeek = true;
  test::Steps(3);  // the step that notices, then the first two points
  EXPECT_FALSE(bot.isMoving.IsDisposed());
  test::Steps(1);
  EXPECT_TRUE(bot.isMoving.IsDisposed());
  // Nine steps at 6 m/s make about 1.1 m, so the points were used up without being reached.
  EXPECT_LT(glm::distance(bot.transform().position(), glm::vec3(0)), 3.0f) << "it never got far";
}

TEST_F(MoveSkillTest, TeleportPutsARunnerOnTheLastPointOfTheRoad) {
  // An item bot: a room item's object, with no rigid body.
  GameObject& item = GameObject::Create("Mug");
  GameObject::Create("Model", &item.transform());
  // Bot() does not fit here, as its runner comes with a rigid body; the slot is built directly
  // with the same level.
  game::MoveSkillSlot slot(library(), std::make_shared<game::MoveSkillLevel>(sdk::PercentAttribute(6, 0), 0));
  slot.LevelUp(item);
  game::Area area;
  *area.road = {{1, 0, 1}, {2, 0, 3}};
  slot.SkillBehavior()->TeleportTo(area);
  // No frame is run: the position is set within the call, and the earlier point leaves no trace.
  EXPECT_EQ(item.transform().position(), glm::vec3(2, 0, 3));

  area.road->clear();
  // An empty road has no last point to stand on, which is reported as a logic_error.
  EXPECT_THROW(slot.SkillBehavior()->TeleportTo(area), std::logic_error);
}

}  // namespace
