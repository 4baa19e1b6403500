// The hunter walks to an item on a baked navigation mesh, arrives in front of
// it, and is declared arrived when it gets stuck short of a target it cannot
// reach.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "game/hunter/HunterMoveSkillSlot.h"
#include "game/skills/SkillLibrary.h"
#include "game/utils/Functions.h"
#include "sdk/game/AbstractGameManager.h"
#include "support/CaseName.h"
#include "support/Frames.h"

namespace {

using engine::GameObject;

// Five of these frames make up the 0.1 s that the stuck test allows for one tick.
constexpr double kFrame = 0.02;

void Frames(int count) { test::Frames(count, kFrame); }

// A 40 x 10 m floor at y = 0; a wall across it at x = 0 when `walled`.
void BakeRoom(bool walled) {
  auto& room = GameObject::Create("Room");
  auto box = [&](glm::vec3 position, glm::vec3 size) {
    auto& made = GameObject::Create("Box", &room.transform());
    made.transform().SetPosition(position);
    made.AddComponent<engine::BoxCollider>(size);
  };
  // The floor covers x from -20 to 20 and z from -5 to 5, with its top at y = 0.
  box({0, -0.1f, 0}, {40, 0.2f, 10});
  // As wide as the floor, so there is no way round it: a target on the far side cannot be reached.
  if (walled) box({0, 1.5f, 0}, {0.4f, 3, 10});
  ASSERT_TRUE(room.AddComponent<engine::NavMeshSurface>().BuildNavMesh());
}

// The transitions have no exit time, so the animator follows the "Run" flag without waiting for a
// clip to end. The stuck tests depend on that flag.
std::shared_ptr<const engine::AnimatorController> HunterAnimator() {
  return engine::AnimatorController::Parse(R"({
    "parameters": {"Run": "bool"},
    "clips": {"Idle": {"length": 1}, "Run": {"length": 0.5}},
    "layers": [{
      "states": [{"name": "Idle", "clip": "Idle", "loop": true}, {"name": "Run", "clip": "Run", "loop": true}],
      "transitions": [{"from": "Idle", "to": "Run", "conditions": {"Run": true}},
                      {"from": "Run", "to": "Idle", "conditions": {"Run": false}}]
    }]
  })",
                                           "Hunter.json");
}

// The hunter as the hunters set it up: an agent, the model with its animator
// as child 0, and the move skill levelled up with the hunter's own speed.
struct Hunter {
  // The member order counts: the library exists before the slot that is built from it, and the
  // subscription is declared last, so it is destroyed first. A Runtime must already exist, because
  // the object is created by a member initialiser.
  game::SkillLibrary library;
  game::HunterMoveSkillSlot slot;
  GameObject& object = GameObject::Create("Hunter");
  engine::Animator* animator = nullptr;
  int arrivals = 0;
  engine::Disposable counting;

  // The agent and the animated model are added before LevelUp, and move() is used only after it.
  // The subscription captures this, so a Hunter must stay where it was built.
  Hunter(glm::vec3 position, float speed) : slot(library, std::make_shared<game::HunterMoveSkillLevel>(speed)) {
    object.transform().SetPosition(position);
    object.AddComponent<engine::NavMeshAgent>();
    animator = &GameObject::Create("Model", &object.transform()).AddComponent<engine::Animator>(HunterAnimator());
    slot.LevelUp(object);
    // A bool adds 0 or 1, so a reset to false is not counted as an arrival.
    counting = move().IsArrival.Subscribe([this](bool arrived) { arrivals += arrived; });
  }
  game::HunterMoveSkillBehavior& move() { return *slot.SkillBehavior(); }
  engine::NavMeshAgent& agent() { return *object.GetComponent<engine::NavMeshAgent>(); }
  float DistanceTo(glm::vec3 target) const {
    return game::Functions::DistanceXZ(target, object.transform().position());
  }
};

TEST(HunterMoveSkill, WalksToAnItemAndStopsInFrontOfIt) {
  engine::Runtime runtime;
  BakeRoom(false);
  Hunter hunter({-15, 0, 0}, 15);
  // About 21 m from the start. At 15 m/s the walk takes under two seconds, well within the 500
  // frames, or 10 s, of the loop.
  const glm::vec3 item(6, 0.8f, 2);
  hunter.move().MoveToPosition(item);
  EXPECT_EQ(hunter.agent().speed(), 15);
  for (int i = 0; i < 500 && !hunter.move().IsArrival.Value(); ++i) Frames(1);

  ASSERT_TRUE(hunter.move().IsArrival.Value());
  EXPECT_LT(hunter.DistanceTo(item), 5);
  // One frame at 15 m/s covers 0.3 m, so a hunter that stops in the first frame below 5 m ends up
  // at roughly 4.7 m or more.
  EXPECT_GT(hunter.DistanceTo(item), 4) << "in front of the item, not on it";
  const glm::vec3 stop = hunter.object.transform().position();
  Frames(25);
  EXPECT_EQ(hunter.object.transform().position(), stop) << "arrival stops the agent";
  EXPECT_EQ(hunter.arrivals, 1);

  hunter.move().MoveToPosition({-10, 0, -3});
  // Checked before another frame runs: the new order itself must clear the old arrival, or the
  // loop below would end at once.
  EXPECT_FALSE(hunter.move().IsArrival.Value());
  for (int i = 0; i < 500 && !hunter.move().IsArrival.Value(); ++i) Frames(1);
  EXPECT_EQ(hunter.arrivals, 2) << "each arrival publishes once";
  EXPECT_LT(hunter.DistanceTo({-10, 0, -3}), 5);
}

struct ReachCase {
  const char* name;
  glm::vec3 target;
  float distanceToStop;
  bool arrived;
};
void PrintTo(const ReachCase& c, std::ostream* out) { *out << c.name; }

class Reach : public testing::TestWithParam<ReachCase> {};

// A hunter that does not move (speed 0) at the origin.
TEST_P(Reach, IsJudgedHorizontallyAndStrictlyBelowTheStoppingDistance) {
  engine::Runtime runtime;
  BakeRoom(false);
  // With speed 0 the distance stays as given, so the result depends on the comparison alone.
  Hunter hunter({0, 0, 0}, 0);
  hunter.move().SetDistanceToStop(GetParam().distanceToStop);
  hunter.move().MoveToPosition(GetParam().target);
  Frames(5);
  EXPECT_EQ(hunter.move().IsArrival.Value(), GetParam().arrived);
}

// The first target is about 11.1 m away in space but 4.9 m horizontally, and 4.9 < 5 counts as
// arrived. The second fails because 5 < 5 is false; the third is the same point with a longer
// distance, and 5 < 5.5 holds.
INSTANTIATE_TEST_SUITE_P(Targets, Reach,
                         testing::Values(ReachCase{"HighAboveButNear", {4.9f, 10, 0}, 5, true},
                                         ReachCase{"ExactlyAtTheStoppingDistance", {0, 0, 5}, 5, false},
                                         ReachCase{"WithinALongerStoppingDistance", {0, 0, 5}, 5.5f, true}),
                         test::CaseName());

struct StuckCase {
  const char* name;
  bool running;  // the model's animator plays "Run"
};
void PrintTo(const StuckCase& c, std::ostream* out) { *out << c.name; }

class Stuck : public testing::TestWithParam<StuckCase> {};

TEST_P(Stuck, ArrivalIsDeclaredWithinATickOfStandingStillInRun) {
  engine::Runtime runtime;
  BakeRoom(true);
  // The wall holds the hunter at x < 0, more than 7 m from the target at x = 7. Distance alone can
  // therefore never report an arrival, and only the stuck check is left to do so.
  Hunter hunter({-8, 0, 0}, 15);
  const glm::vec3 beyondTheWall(7, 0, 0);
  hunter.animator->SetBool("Run", GetParam().running);
  const std::uint64_t logged = engine::Log::Count();
  hunter.move().StartRoutine(hunter.move().HandleStuckNavmesh());
  hunter.move().MoveToPosition(beyondTheWall);

  // stoodStillAt holds the time of the last frame in which the hunter moved, and an arrivedAt of
  // -1 means no arrival yet. The loop gives up after 8 s, which the idle case is expected to use
  // in full.
  double stoodStillAt = 0, arrivedAt = -1;
  glm::vec3 last = hunter.object.transform().position();
  while (engine::Time::time() < 8 && arrivedAt < 0) {
    Frames(1);
    const glm::vec3 now = hunter.object.transform().position();
    if (now != last) stoodStillAt = engine::Time::time();
    last = now;
    if (hunter.move().IsArrival.Value()) arrivedAt = engine::Time::time();
  }
  EXPECT_LT(last.x, 0) << "the wall keeps it on its side";
  EXPECT_GT(hunter.DistanceTo(beyondTheWall), 5);
  if (!GetParam().running) {
    EXPECT_LT(arrivedAt, 0) << "standing still without running is not being stuck";
    return;
  }
  ASSERT_GE(arrivedAt, 0);
  EXPECT_GT(arrivedAt, stoodStillAt) << "not while it walks";
  // Allows one 0.1 s tick, one frame for noticing it and a little rounding, about 0.12 s in total.
  EXPECT_LE(arrivedAt - stoodStillAt, 0.1 + kFrame + 1e-6);
  EXPECT_FALSE(engine::Log::LinesSince(logged, "HANDLE STUCK!").empty());
}

INSTANTIATE_TEST_SUITE_P(Animator, Stuck, testing::Values(StuckCase{"Running", true}, StuckCase{"Idle", false}),
                         test::CaseName());

// A game manager whose round can be won straight away.
class RoundGameManager : public sdk::AbstractGameManager {
  ENGINE_COMPONENT(test::RoundGameManager)
  void OnAwake() override {
    // The base sets itself up first. The added transition then lets the test go from Init straight
    // to Won without playing a round.
    AbstractGameManager::OnAwake();
    StateMachine().Configure(sdk::GameState::Init).Permit(sdk::GameTrigger::Win, sdk::GameState::Won);
  }
  void OnStart() override {}
  void OnGameInit() override {}
  engine::Routine LoadGameRound(std::string) override { co_return; }
  engine::Routine OnLobbyHomeScreen() override { co_return; }
};

TEST(HunterMoveSkill, StuckCheckEndsOnceTheGameHasEnded) {
  engine::Runtime runtime;
  auto& manager = GameObject::Create("GameManager").AddComponent<RoundGameManager>();
  BakeRoom(true);
  Hunter hunter({-8, 0, 0}, 15);
  hunter.animator->SetBool("Run", true);
  const std::uint64_t logged = engine::Log::Count();
  hunter.move().StartRoutine(hunter.move().HandleStuckNavmesh());
  Frames(5);
  // The stuck routine logs this line as it ticks, even with no target set, so counting the lines
  // shows whether it is still running.
  auto ticks = [&] { return engine::Log::LinesSince(logged, "HANDLE STUCK!").size(); };
  const std::size_t ticksBefore = ticks();
  EXPECT_GT(ticksBefore, 0u);

  manager.StateMachine().Fire(sdk::GameTrigger::Win);  // Won, inside End
  // Ten frames are 0.2 s, long enough for two more ticks if the routine had not ended.
  Frames(10);
  const std::size_t ticksAfter = ticks();
  EXPECT_EQ(ticksAfter, ticksBefore) << "the next tick sees the end";
  // The same blocked walk as in the stuck test, followed for 6 s. There a running hunter was
  // declared arrived at the wall; here nothing is left to do it.
  hunter.move().MoveToPosition({7, 0, 0});
  Frames(300);
  EXPECT_EQ(ticks(), ticksAfter);
  EXPECT_FALSE(hunter.move().IsArrival.Value()) << "nobody declares it arrived at the wall any more";
}

}  // namespace
