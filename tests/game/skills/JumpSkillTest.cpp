// The jump: a spring contact launches the runner along the steeper parabola
// to the spring's landing point, played at 1.5 times its pace with the
// runner's joystick control frozen; other triggers and unreachable springs
// launch nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/skills/JumpSkillSlot.h"
#include "game/skills/MoveSkillSlot.h"
#include "game/skills/RunnerScene.h"
#include "game/springs/SpringProperties.h"
#include "game/utils/Parabola.h"
#include "support/LoggedErrors.h"

namespace {

using engine::GameObject;
using game::JumpSkillBehavior;

// Bounce has no transition back to Idle, so once the trigger fires the pad stays in that state and
// a test can still find it there a step later.
std::shared_ptr<const engine::AnimatorController> PadAnimator() {
  return engine::AnimatorController::Parse(R"({
    "parameters": {"Bounce": "trigger"},
    "clips": {"Idle": {"length": 1}, "Bounce": {"length": 0.4}},
    "layers": [{
      "states": [{"name": "Idle", "clip": "Idle", "loop": true}, {"name": "Bounce", "clip": "Bounce"}],
      "transitions": [{"from": "Idle", "to": "Bounce", "conditions": {"Bounce": true}}]
    }]
  })",
                                           "Spring.json");
}

// A spring as the rooms author it: SpringProperties on the spring, its landing
// point as child 0, the pad with its animator as child 1, and under the pad
// the "Spring" trigger.
struct Spring {
  // The landing point is relative to the spring: a spring at x = 3 with landing 4 throws the
  // runner to x = 7. It is created before the pad because the children are told apart by their
  // order.
  Spring(glm::vec3 position, glm::vec3 landing, float jumpSpeed) {
    root.transform().SetPosition(position);
    root.AddComponent<game::SpringProperties>(13.0f, jumpSpeed);
    GameObject::Create("LandingPoint", &root.transform()).transform().SetLocalPosition(landing);
    auto& pad = GameObject::Create("Pad", &root.transform());
    animator = &pad.AddComponent<engine::Animator>(PadAnimator());
    auto& trigger = GameObject::Create("Trigger", &pad.transform());
    trigger.SetTag("Spring");
    trigger.transform().SetLocalPosition({0, 0.15f, 0});
    // The box is 0.3 high and centred at 0.15, so it reaches from the spring's base up to 0.3,
    // where a runner standing on the floor touches it.
    trigger.AddComponent<engine::BoxCollider>(glm::vec3(0.8f, 0.3f, 0.8f)).SetIsTrigger(true);
  }
  GameObject& root = GameObject::Create("Spring");
  engine::Animator* animator;
};

class JumpSkillTest : public testing::Test {
 protected:
  // The game manager has to exist before the skill library is fetched through its instance.
  // Levelling a slot up gives the runner its behaviour, so Jump() and the move behaviour can be
  // used only after this.
  JumpSkillTest() {
    GameObject::Create("GameManager").AddComponent<test::GameManager>();
    test::Floor();
    const auto& library = *sdk::AbstractGameManager::Instance().SkillLibrary();
    move.emplace(library, std::make_shared<game::MoveSkillLevel>(sdk::PercentAttribute(6, 0), 0));
    move->LevelUp(runner);
    jump.emplace(library, std::make_shared<game::JumpSkillLevel>());
    jump->LevelUp(runner);
  }
  JumpSkillBehavior& Jump() { return *jump->SkillBehavior(); }
  glm::vec3 Position() const { return runner.transform().position(); }

  // Declared before the runner and the slots, so it exists when the runner is created and is
  // destroyed after them all.
  engine::Runtime runtime;
  GameObject& runner = test::Runner("Runner", {0, 0, 0});
  std::optional<game::MoveSkillSlot> move;
  std::optional<game::JumpSkillSlot> jump;
};

TEST_F(JumpSkillTest, TheFlightPlaysAtOneAndAHalfTimesItsPaceAndLandsOnTheTarget) {
  const glm::vec3 start(0, 0.15f, 0), end(4, 0, 0);
  game::Parabola parabola;
  const float flightTime = parabola.Plot(start, end, 8, {0, -13, 0}, false);
  // One physics step of 0.02 s covers 0.03 s of flight. The steep arc lasts about 1.12 s, which
  // makes 38 steps; the flat one would need only 19, so the count also tells the arcs apart.
  const int steps = static_cast<int>(std::ceil(flightTime / (1.5f * 0.02f)));
  ASSERT_GT(steps, 10);

  // The speed is set before the trajectory is calculated from it. It equals the 8 given to Plot
  // above, or the predicted step count would not hold.
  Jump().jumpSpeed = 8;
  Jump().SetIsJumping(true);
  Jump().CalculateTrajectory(start, end);
  EXPECT_FALSE(move->SkillBehavior()->canMove);
  float highest = 0;
  // Runs all steps but the last, and the runner must be in flight after each. The single step
  // after the loop has to land it, which fixes the landing to the exact step.
  for (int i = 1; i < steps; ++i) {
    test::Steps(1);
    highest = std::max(highest, Position().y);
    ASSERT_TRUE(Jump().isJumping.Value()) << "step " << i;
  }
  test::Steps(1);
  EXPECT_FALSE(Jump().isJumping.Value()) << "landed after " << steps << " steps";
  EXPECT_TRUE(move->SkillBehavior()->canMove);
  // The steep arc peaks at about 2.1 m and the flat one below 0.6 m, so 1 m separates them.
  EXPECT_GT(highest, 1.0f) << "the steeper of the two arcs";
  EXPECT_LT(glm::distance(Position(), end), 0.35f);
  const glm::vec3 velocity = runner.GetComponent<engine::Rigidbody>()->velocity();
  EXPECT_NEAR(glm::length(velocity), 1, 1e-3) << "1 m/s along the flight";
  EXPECT_GT(velocity.x, 0);
  EXPECT_LT(velocity.y, 0);
  test::Steps(1);
  EXPECT_TRUE(
      runner.transform().GetChild(0).gameObject().GetComponent<engine::Animator>()->GetCurrentStateInfo(0).IsName(
          "Run"));
}

TEST_F(JumpSkillTest, ASpringContactBouncesThePadAndLaunchesTheRunnerToItsLandingPoint) {
  // A trigger that is not a spring, where the runner stands.
  auto& rug = GameObject::Create("Rug");
  rug.SetLayer("Default");
  rug.AddComponent<engine::BoxCollider>(glm::vec3(1, 0.2f, 1)).SetIsTrigger(true);
  // The spring's trigger spans x from 2.6 to 3.4, clear of the runner at the origin, so the first
  // three steps test the rug alone.
  Spring spring({3, 0, 0}, {4, 0, 0}, 8);
  test::Steps(3);
  EXPECT_FALSE(Jump().isJumping.Value()) << "the rug launches nothing";

  runner.transform().SetPosition({3, 0, 0});
  test::Steps(1);
  EXPECT_TRUE(Jump().isJumping.Value());
  // Speed and gravity now hold the values given to this spring's SpringProperties.
  EXPECT_EQ(Jump().jumpSpeed, 8);
  EXPECT_EQ(Jump().jumpGravity, 13);
  test::Steps(1);
  EXPECT_TRUE(spring.animator->GetCurrentStateInfo(0).IsName("Bounce"));
  // The limit of 100 steps, 2 s, makes a flight that never lands fail the next check instead of
  // hanging the test.
  for (int i = 0; i < 100 && Jump().isJumping.Value(); ++i) test::Steps(1);
  EXPECT_FALSE(Jump().isJumping.Value());
  EXPECT_LT(glm::distance(Position(), glm::vec3(7, 0, 0)), 0.4f);
}

TEST_F(JumpSkillTest, ASpringThatCannotReachItsLandingPointIsReportedAndLaunchesNothing) {
  // Announced before the step that logs it.
  test::ExpectLoggedError("No valid solution for parabola");
  Spring spring({0, 0, 0}, {6, 0, 0}, 3);  // 3 m/s reaches 0.7 m under 13 m/s²
  test::Steps(1);
  const std::vector<std::string> errors = runtime.TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("spring 'Spring': No valid solution for parabola"), std::string::npos) << errors[0];
  // The failed launch must leave no trace: a jump begun without a path would keep the joystick
  // control frozen.
  EXPECT_FALSE(Jump().isJumping.Value());
  EXPECT_TRUE(move->SkillBehavior()->canMove);
}

}  // namespace
