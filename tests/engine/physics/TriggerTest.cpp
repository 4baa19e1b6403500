// Trigger enter and exit: who gets them, when, and what ends a pair.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "support/CaseName.h"

namespace {

using engine::GameObject;
using engine::Rigidbody;
using Log = std::vector<std::string>;

// Runs small physics scenes one step at a time and compares every trigger message with an exact,
// ordered list. TriggerLog listeners on different objects append to one shared Log, so the order
// between objects is tested as well as the count. Pad and Mover build the usual pair; the PairCase
// table varies how a body gets through, later tests change or remove colliders in place, and the
// TouchCase table puts shapes a millimetre to either side of contact. Each test declares its Log
// before the Runtime, and the Runtime before any object.
class TriggerLog : public engine::Behaviour {
  ENGINE_COMPONENT(test::TriggerLog)
  TriggerLog(Log& log, std::string name) : m_log(log), m_name(std::move(name)) {}
  void OnTriggerEnter(engine::Collider& other) override {
    m_log.push_back(m_name + ":enter:" + other.gameObject().name());
  }
  void OnTriggerExit(engine::Collider& other) override {
    m_log.push_back(m_name + ":exit:" + other.gameObject().name());
  }

 private:
  // Refers to the test's own log. The log is declared ahead of the Runtime, so it is destroyed
  // after it and outlasts the behaviours that write here.
  Log& m_log;
  std::string m_name;
};

// A static trigger pad at the origin, with a static wall through it (two
// static colliders never raise anything), heard by an enabled and a disabled
// behaviour.
GameObject& Pad(Log& log) {
  auto& pad = test::Box("Pad", {0, 0, 0}, glm::vec3(1));
  pad.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
  pad.AddComponent<TriggerLog>(log, "pad");
  // Disabling the behaviour does not silence it: the expected logs built on this pad list
  // padDisabled right after pad.
  pad.AddComponent<TriggerLog>(log, "padDisabled").SetEnabled(false);
  // Spans z 0.45 to 0.55, cutting the pad's face at 0.5, so a static pair would show up as
  // "pad:enter:Wall". Balls and sensors that cross the pad at z = 0 have a radius of 0.3 at most
  // and stay clear of it.
  test::Box("Wall", {0, 0, 0.5f}, {4, 4, 0.1f});
  return pad;
}

// Returns the body so that a case can go on moving it. The ball's radius of 0.25 means it touches
// the pad while its centre is less than 0.75 from the pad's along one axis.
Rigidbody& Mover(Log& log, glm::vec3 position, bool kinematic) {
  Rigidbody& body = test::Ball("Mover", position, 0.25f);
  body.SetIsKinematic(kinematic);
  body.gameObject().AddComponent<TriggerLog>(log, "mover");
  return body;
}

struct PairCase {
  const char* name;
  // Builds the scene; returns what to do before each step.
  std::function<std::function<void()>(Log&)> setup;
  // The whole log in order, so a repeated, missing or swapped message fails the case.
  Log expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name; without it a
// failure would show the struct's raw bytes.
void PrintTo(const PairCase& c, std::ostream* out) { *out << c.name; }

class TriggerPairs : public testing::TestWithParam<PairCase> {};

TEST_P(TriggerPairs, EnterAndExitReachBothObjectsOnce) {
  Log log;
  engine::Runtime runtime;
  // Setup creates game objects, so it runs once the runtime exists.
  auto beforeStep = GetParam().setup(log);
  // Sixty moves of 0.1 take a body from x = -3 to x = 3, right through the pad and out again, so
  // both the enter and the exit fall inside the loop.
  for (int i = 0; i < 60; ++i) {
    beforeStep();
    test::RunSteps(1);
  }
  EXPECT_EQ(log, GetParam().expected);
  // A scene can log the right messages and still have reported an error on the way; that fails
  // too.
  EXPECT_TRUE(runtime.TakeErrors().empty());
}

// The pad's two behaviours hear first, in the order they were added, then the mover. Three cases
// share this list, because the way the body is moved must not change what is heard.
const Log kPadAndMover = {"pad:enter:Mover", "padDisabled:enter:Mover", "mover:enter:Pad",
                          "pad:exit:Mover",  "padDisabled:exit:Mover",  "mover:exit:Pad"};

INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerPairs,
    testing::Values(PairCase{"KinematicBodyMovedWithMovePosition",
                             [](Log& log) -> std::function<void()> {
                               Pad(log);
                               // Starts well outside. After 23 moves the centre is at -0.7 and the
                               // ball reaches -0.45, past the pad's face at -0.5; after 38 moves
                               // it is at 0.8 and clear on the far side.
                               Rigidbody& body = Mover(log, {-3, 0, 0}, true);
                               return
                                   [&body] { body.MovePosition(body.transform().position() + glm::vec3(0.1f, 0, 0)); };
                             },
                             kPadAndMover},
                    PairCase{"KinematicBodyMovedByItsTransform",
                             [](Log& log) -> std::function<void()> {
                               Pad(log);
                               Rigidbody& body = Mover(log, {-3, 0, 0}, true);
                               // Moves the transform without going through the body, so the log
                               // matches only if the step picks up the new position by itself.
                               return [&body] { body.transform().Translate({0.1f, 0, 0}); };
                             },
                             kPadAndMover},
                    PairCase{"DynamicBodyFallingThrough",
                             [](Log& log) -> std::function<void()> {
                               Pad(log);
                               // Gravity does the moving. The exit also proves that the trigger
                               // does not hold the ball up: it has to fall from y = 3 to below
                               // -0.75.
                               Mover(log, {0, 3, 0}, false);
                               // The loop calls this before every step, so the case returns a
                               // function that does nothing; calling an empty std::function would
                               // throw.
                               return [] {};
                             },
                             kPadAndMover},
                    PairCase{"BodysChildTriggerMeetsAStaticCollider",
                             [](Log& log) -> std::function<void()> {
                               // Spring is a solid box, not a trigger. The mover's own ball passes
                               // through it too, but two solid colliders raise no trigger message,
                               // which is why "spring:enter:Mover" is not expected.
                               test::Box("Spring", {0, 0, 0}, glm::vec3(1)).AddComponent<TriggerLog>(log, "spring");
                               Rigidbody& body = Mover(log, {-3, 0, 0}, true);
                               // Has no Rigidbody of its own and hangs under the body. The mover
                               // therefore hears about the sensor's pairs as well, after the
                               // sensor itself.
                               auto& sensor = GameObject::Create("Sensor", &body.transform());
                               sensor.AddComponent<engine::SphereCollider>(0.5f).SetIsTrigger(true);
                               sensor.AddComponent<TriggerLog>(log, "sensor");
                               return
                                   [&body] { body.MovePosition(body.transform().position() + glm::vec3(0.1f, 0, 0)); };
                             },
                             {"spring:enter:Sensor", "sensor:enter:Spring", "mover:enter:Spring", "spring:exit:Sensor",
                              "sensor:exit:Spring", "mover:exit:Spring"}},
                    // The body passes wide of the pad; only its sensor goes through it,
                    // fast enough to be inside it for a single step.
                    PairCase{"BodysChildTriggerPassesAStaticTrigger",
                             [](Log& log) -> std::function<void()> {
                               Pad(log);
                               Rigidbody& body = Mover(log, {-3, 0, 3}, true);
                               auto& sensor = GameObject::Create("Sensor", &body.transform());
                               // Puts the sensor at world z = 0, in line with the pad, while the
                               // body's ball stays around z = 3.
                               sensor.transform().SetLocalPosition({0, 0, -3});
                               sensor.AddComponent<engine::SphereCollider>(0.3f).SetIsTrigger(true);
                               sensor.AddComponent<TriggerLog>(log, "sensor");
                               // The sensor overlaps the pad while its centre is within 0.5 + 0.3
                               // = 0.8 of it in x. With moves of 1 it stands at -1, 0 and 1, so x
                               // = 0 is the one overlapping position, and that must still give a
                               // full enter and exit.
                               return [&body] { body.MovePosition(body.transform().position() + glm::vec3(1, 0, 0)); };
                             },
                             {"pad:enter:Sensor", "padDisabled:enter:Sensor", "sensor:enter:Pad", "mover:enter:Pad",
                              "pad:exit:Sensor", "padDisabled:exit:Sensor", "sensor:exit:Pad", "mover:exit:Pad"}}),
    test::CaseName());

TEST(Triggers, ColliderLeavingWhileInsideEndsThePairWithoutExit) {
  Log log;
  engine::Runtime runtime;
  GameObject& pad = Pad(log);
  // Placed at the pad's centre, so the first step already finds the pair.
  Rigidbody& mover = Mover(log, {0, 0, 0}, true);
  test::RunSteps(1);
  const Log entered = {"pad:enter:Mover", "padDisabled:enter:Mover", "mover:enter:Pad"};
  EXPECT_EQ(log, entered);

  pad.GetComponent<engine::BoxCollider>()->SetEnabled(false);
  // Steps with the collider out of the world, so an exit raised late would also land in the log.
  test::RunSteps(2);
  pad.GetComponent<engine::BoxCollider>()->SetEnabled(true);
  test::RunSteps(1);
  // Back in the world, the pad has joined after the mover, which now hears first.
  const Log expected = {"pad:enter:Mover", "padDisabled:enter:Mover", "mover:enter:Pad",
                        "mover:enter:Pad", "pad:enter:Mover",         "padDisabled:enter:Mover"};
  EXPECT_EQ(log, expected) << "disabling gives no exit; enabling inside enters again";

  engine::Destroy(mover.gameObject());
  test::RunSteps(2);
  // Compared with the same list as before, so any message caused by the destroy shows up as an
  // extra entry.
  EXPECT_EQ(log, expected) << "a destroyed body leaves no exit behind";
}

// Nothing moves, but shapes change: the pad grows over a body whose box
// already meets its own, shrinks away again, then the body grows into it.
TEST(Triggers, ShapesChangingUnderStillObjectsEnterAndExit) {
  Log log;
  engine::Runtime runtime;
  GameObject& pad = test::Box("Pad", {0, 0, 0}, glm::vec3(1));
  auto& box = *pad.GetComponent<engine::BoxCollider>();
  box.SetIsTrigger(true);
  pad.AddComponent<TriggerLog>(log, "pad");
  // Off the pad's corner: the boxes overlap, the ball stays 0.17 clear.
  Rigidbody& mover = Mover(log, {0.74f, 0.74f, 0.74f}, true);
  // In each axis the ball reaches down to 0.49 and the pad up to 0.5, so their bounds overlap for
  // all five steps. An enter here would mean that bounds alone were taken for contact.
  test::RunSteps(5);
  EXPECT_TRUE(log.empty());

  // The pad's corner moves from 0.5 to 0.7 on each axis. The ball's centre is then 0.04 * 1.73 =
  // 0.07 from it, well within the radius of 0.25.
  box.SetSize(glm::vec3(1.4f));
  test::RunSteps(3);
  EXPECT_EQ(log, (Log{"pad:enter:Mover", "mover:enter:Pad"}));
  box.SetSize(glm::vec3(1));
  test::RunSteps(3);
  // Three steps passed in each state, yet there is one enter and one exit per listener: staying
  // inside or outside repeats nothing.
  EXPECT_EQ(log, (Log{"pad:enter:Mover", "mover:enter:Pad", "pad:exit:Mover", "mover:exit:Pad"}));

  log.clear();
  // The centre is 0.24 * 1.73 = 0.42 from the pad's corner, out of reach for a radius of 0.25 but
  // not for 0.5.
  mover.GetComponent<engine::SphereCollider>()->SetRadius(0.5f);
  test::RunSteps(3);
  EXPECT_EQ(log, (Log{"pad:enter:Mover", "mover:enter:Pad"})) << "the grown ball reaches in";
}

// A trigger meets what touches it, to the millimetre, with boxes at their full
// size (not Bullet's corners rounded by the collision margin) and nothing
// short of touching: each shape is placed just inside and just outside the
// 1 m pad, beside a face and beside a corner or an edge.
struct TouchCase {
  const char* name;
  // Builds the "Other" object with its collider, the given gap away from the pad; a negative gap
  // means overlap. The test adds the body.
  std::function<GameObject&(float gap)> place;
};

void PrintTo(const TouchCase& c, std::ostream* out) { *out << c.name; }

class Touching : public testing::TestWithParam<TouchCase> {};

TEST_P(Touching, ATriggerMeetsWhatTouchesItAndNothingShortOfIt) {
  // One millimetre of overlap, then one of clearance. Log and runtime are made anew for each, so
  // the first placement leaves nothing behind for the second.
  for (const float gap : {-0.001f, 0.001f}) {
    Log log;
    engine::Runtime runtime;
    auto& pad = test::Box("Pad", {0, 0, 0}, glm::vec3(1));
    pad.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    pad.AddComponent<TriggerLog>(log, "pad");
    GameObject& other = GetParam().place(gap);
    // Two static colliders raise nothing, so one side needs a body. Kinematic keeps it exactly
    // where it was placed, with no fall under gravity.
    other.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    test::RunSteps(1);
    EXPECT_EQ(log, gap < 0 ? Log{"pad:enter:Other"} : Log{}) << "gap " << gap;
  }
}

GameObject& Other(glm::vec3 position) {
  auto& other = GameObject::Create("Other");
  other.transform().SetPosition(position);
  return other;
}

// Components of unit vectors along (1, 1, 1) and (1, 0, 1). Scaled by 0.25 + gap, they put a
// centre at exactly that distance from a corner or an edge.
const float kDiagonal = 1 / std::sqrt(3.0f), kHalfDiagonal = 1 / std::sqrt(2.0f);

INSTANTIATE_TEST_SUITE_P(Cases, Touching,
                         testing::Values(TouchCase{"SphereBesideAFace",
                                                   [](float gap) -> GameObject& {
                                                     // Pad face at 0.5 plus radius 0.25 plus the gap. The
                                                     // offsets in y and z stay within the face, so the
                                                     // nearest point is still on it.
                                                     auto& o = Other({0.75f + gap, 0.2f, -0.1f});
                                                     o.AddComponent<engine::SphereCollider>(0.25f);
                                                     return o;
                                                   }},
                                         TouchCase{"SphereBesideACorner",
                                                   [](float gap) -> GameObject& {
                                                     // Even with the gap open, the centre is at about
                                                     // 0.645 on each axis and the sphere's bounds reach
                                                     // into the pad, so testing bounds would report a
                                                     // touch that is not there.
                                                     auto& o =
                                                         Other(glm::vec3(0.5f) + glm::vec3(kDiagonal) * (0.25f + gap));
                                                     o.AddComponent<engine::SphereCollider>(0.25f);
                                                     return o;
                                                   }},
                                         TouchCase{"BoxBesideAFace",
                                                   [](float gap) -> GameObject& {
                                                     auto& o = Other({0.75f + gap, 0.3f, 0.2f});
                                                     o.AddComponent<engine::BoxCollider>(glm::vec3(0.5f));
                                                     return o;
                                                   }},
                                         TouchCase{"BoxBesideAnEdge",
                                                   [](float gap) -> GameObject& {
                                                     // In z the boxes always overlap by half a
                                                     // millimetre, so the gap in x alone decides. The
                                                     // overlap is a sliver along the edge, which rounded
                                                     // box edges would miss.
                                                     auto& o = Other({0.75f + gap, 0, 0.75f - 0.0005f});
                                                     o.AddComponent<engine::BoxCollider>(glm::vec3(0.5f));
                                                     return o;
                                                   }},
                                         TouchCase{"CapsuleBesideAnEdge",
                                                   [](float gap) -> GameObject& {
                                                     auto& o =
                                                         Other(glm::vec3(0.5f, 0, 0.5f) +
                                                               glm::vec3(1, 0, 1) * kHalfDiagonal * (0.25f + gap));
                                                     o.AddComponent<engine::CapsuleCollider>(0.25f, 1.5f);
                                                     return o;
                                                   }}),
                         test::CaseName());

}  // namespace
