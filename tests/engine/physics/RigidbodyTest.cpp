// Bodies under gravity, fast bodies against thin walls, constraints and forces.
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "support/CaseName.h"

namespace {

using engine::ForceMode;
using engine::GameObject;
using engine::Rigidbody;
using engine::RigidbodyConstraints;

struct RestCase {
  const char* name;
  float floorThickness;
  // A function rather than a body, because the cases are built before any test runs. The test
  // calls it once the runtime and the floor exist.
  std::function<Rigidbody&()> make;
  float restHeight;  // of the object's origin
};

void PrintTo(const RestCase& c, std::ostream* out) { *out << c.name; }

class Rest : public testing::TestWithParam<RestCase> {};

// Gives the body 3 s (150 steps of 0.02 s) to settle, then watches its height for one more second.
// The final height alone wouldn't show a body that keeps trembling around the right place.
TEST_P(Rest, FallingBodyComesToRestOnTheFloorWithoutJitter) {
  engine::Runtime runtime;
  test::Floor(GetParam().floorThickness);
  Rigidbody& body = GetParam().make();
  test::RunSteps(150);
  // Start beyond any height in the test, so the first sample replaces both.
  float low = 1e9f, high = -1e9f;
  for (int i = 0; i < 50; ++i) {
    test::RunSteps(1);
    low = std::min(low, body.transform().position().y);
    high = std::max(high, body.transform().position().y);
  }
  EXPECT_NEAR(body.transform().position().y, GetParam().restHeight, 0.01f);
  // The spread over all 50 samples may be at most a tenth of a millimetre, far tighter than the 1
  // cm allowed for the height itself.
  EXPECT_LT(high - low, 1e-4f);
  EXPECT_LT(glm::length(body.velocity()), 0.05f);
  EXPECT_TRUE(runtime.TakeErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, Rest,
                         testing::Values(RestCase{"DroppedBall", 0.2f,
                                                  []() -> Rigidbody& {
                                                    return test::Ball("Ball", {0, 2, 0}, 0.5f);
                                                  },
                                                  0.5f},
                                         RestCase{"ItemThrownDownOntoAThinFloor", 0.02f,
                                                  []() -> Rigidbody& {
                                                    // At 20 m/s or more the ball moves at least 0.4 m in
                                                    // a step, while the floor is 0.02 m thick and the
                                                    // ball 0.1 m across. Checking only the positions at
                                                    // the ends of steps could miss the floor altogether.
                                                    Rigidbody& item = test::Ball("Item", {0, 3, 0}, 0.05f);
                                                    item.SetVelocity({0, -20, 0});
                                                    return item;
                                                  },
                                                  0.05f},
                                         RestCase{"CharacterDrivenEveryStep", 0.2f,
                                                  []() -> Rigidbody& {
                                                    Rigidbody& body = test::Character("Runner", {0, 0.5f, 0});
                                                    // A zero horizontal velocity still makes the runner
                                                    // write the body's velocity every fixed step. It
                                                    // keeps the vertical part, so gravity goes on
                                                    // acting. The capsule's lowest point is the object's
                                                    // origin, hence a rest height of 0.
                                                    body.gameObject().AddComponent<test::Runner>(glm::vec3(0));
                                                    return body;
                                                  },
                                                  0.0f}),
                         test::CaseName());

struct WallCase {
  const char* name;
  std::function<Rigidbody&()> launch;  // towards +Z, at a wall whose near face is at z = 2.975
  // Added to the origin's z to find how far the body reached. A value smaller than the true extent
  // makes the check more lenient, never stricter.
  float frontOffset;                   // from the object's origin to its front, at least
};

void PrintTo(const WallCase& c, std::ostream* out) { *out << c.name; }

class Walls : public testing::TestWithParam<WallCase> {};

// After 1.2 s the front may be at most 1 cm beyond the wall's near face. The lower bound on z
// shows that the body really travelled towards the wall and wasn't thrown back to its start.
TEST_P(Walls, FastBodyStopsAtAThinWall) {
  engine::Runtime runtime;
  test::Floor();
  test::Box("Wall", {0, 1, 3}, {10, 2, 0.05f});
  Rigidbody& body = GetParam().launch();
  test::RunSteps(60);
  EXPECT_LT(body.transform().position().z + GetParam().frontOffset, 2.985f);
  EXPECT_GT(body.transform().position().z, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Walls,
                         testing::Values(WallCase{"CharacterRunningAt15",
                                                  []() -> Rigidbody& {
                                                    Rigidbody& body = test::Character("Runner", {0, 0, 0});
                                                    // 15 m/s is 0.3 m per step against a wall 0.05 m
                                                    // thick. The runner sets this speed again in every
                                                    // step, so the body keeps pushing after it has
                                                    // reached the wall.
                                                    body.gameObject().AddComponent<test::Runner>(glm::vec3(0, 0, 15));
                                                    return body;
                                                  },
                                                  0.3f},
                                         WallCase{"ItemThrownWithImpulse20",
                                                  []() -> Rigidbody& {
                                                    Rigidbody& item = test::Ball("Item", {0, 1, 0}, 0.05f);
                                                    item.AddForce({0, 0, 20}, ForceMode::Impulse);
                                                    return item;
                                                  },
                                                  0.05f},
                                         WallCase{"ItemWhoseColliderIsOnATurnedChild",
                                                  []() -> Rigidbody& {
                                                    auto& item = GameObject::Create("Item");
                                                    item.transform().SetPosition({0, 1, 0});
                                                    // The collider sits on a child, turned 45 degrees,
                                                    // while the body is on the parent. Whatever stops a
                                                    // fast body has to take the shape from the child.
                                                    auto& model = GameObject::Create("Model", &item.transform());
                                                    model.transform().SetLocalEulerAngles({0, 45, 0});
                                                    model.AddComponent<engine::BoxCollider>(glm::vec3(0.1f));
                                                    auto& body = item.AddComponent<Rigidbody>();
                                                    body.SetUseGravity(false);
                                                    body.AddForce({0, 0, 20}, ForceMode::Impulse);
                                                    // The cube's half size is 0.05, but turned by 45
                                                    // degrees its edge reaches about 0.07 forward. The
                                                    // case uses 0.05, the least the front can be
                                                    // whichever way the cube ends up facing.
                                                    return body;
                                                  },
                                                  0.05f}),
                         test::CaseName());

struct FreezeCase {
  const char* name;
  RigidbodyConstraints constraints;
  glm::vec3 impulse;
  // True marks an axis that must not move at all, false one that must move by more than 0.5.
  glm::bvec3 held;
};

void PrintTo(const FreezeCase& c, std::ostream* out) { *out << c.name; }

class Freeze : public testing::TestWithParam<FreezeCase> {};

// There is no floor, so over the 25 steps (0.5 s) only the constraints can hold the body. In the
// first case gravity alone pulls on y; in the second, y is left free and has to move despite the
// opposing pull.
TEST_P(Freeze, FrozenPositionAxesHoldTheBody) {
  engine::Runtime runtime;
  Rigidbody& body = test::Ball("Ball", {1, 2, 3}, 0.5f);
  body.SetConstraints(GetParam().constraints);
  body.AddForce(GetParam().impulse, ForceMode::Impulse);
  test::RunSteps(25);
  const glm::vec3 start(1, 2, 3), end = body.transform().position();
  for (int axis = 0; axis < 3; ++axis) {
    // Held axes are compared exactly, not within a tolerance: even a small drift from solving and
    // rounding would fail. Starting at a different value on each axis also shows up swapped axes.
    if (GetParam().held[axis])
      EXPECT_EQ(end[axis], start[axis]) << "axis " << axis;
    else
      EXPECT_GT(std::abs(end[axis] - start[axis]), 0.5f) << "axis " << axis;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Freeze,
    testing::Values(
        FreezeCase{"HeightAgainstGravity", RigidbodyConstraints::FreezePositionY, {5, 0, 5}, {false, true, false}},
        FreezeCase{"GroundPlaneAgainstAPush",
                   RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ,
                   {5, 5, 5},
                   {true, false, true}},
        FreezeCase{"AllOfThem", RigidbodyConstraints::FreezePosition, {5, 5, 5}, {true, true, true}}),
    test::CaseName());

struct ForceCase {
  const char* name;
  ForceMode mode;
  float mass;
  glm::vec3 force;
  // What one step must add to the velocity, with the mass already taken into account.
  glm::vec3 velocityChange;
};

void PrintTo(const ForceCase& c, std::ostream* out) { *out << c.name; }

class Forces : public testing::TestWithParam<ForceCase> {};

// The body starts at 1 m/s upwards, so the result also shows that a force adds to the velocity
// rather than replacing it. Gravity is off, since one step of it would add about -0.2 m/s on y.
TEST_P(Forces, ForceModeGivesTheExpectedVelocityForTheMass) {
  engine::Runtime runtime;
  Rigidbody& body = test::Ball("Ball", {0, 5, 0}, 0.5f);
  body.SetUseGravity(false);
  body.SetMass(GetParam().mass);
  body.SetVelocity({0, 1, 0});
  body.AddForce(GetParam().force, GetParam().mode);
  EXPECT_EQ(body.velocity(), glm::vec3(0, 1, 0)) << "forces wait for the physics step";
  test::RunSteps(1);
  const glm::vec3 expected = glm::vec3(0, 1, 0) + GetParam().velocityChange;
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(body.velocity()[axis], expected[axis], 1e-4f);
}

// Impulse divides by the mass: (-20, 0, 10) on mass 2 gives (-10, 0, 5). Force also lasts for the
// step: 100 × 0.02 / 2 = 1. Acceleration leaves out the mass, 100 × 0.02 = 2, and VelocityChange
// is added as it stands.
INSTANTIATE_TEST_SUITE_P(
    Cases, Forces,
    testing::Values(ForceCase{"ThrowImpulseOnMass1", ForceMode::Impulse, 1, {0, 0, 20}, {0, 0, 20}},
                    ForceCase{"ImpulseOnMass2", ForceMode::Impulse, 2, {-20, 0, 10}, {-10, 0, 5}},
                    ForceCase{"ForceActsForOneStep", ForceMode::Force, 2, {100, 0, 0}, {1, 0, 0}},
                    ForceCase{"AccelerationIgnoresMass", ForceMode::Acceleration, 2, {100, 0, 0}, {2, 0, 0}},
                    ForceCase{"VelocityChangeIgnoresMass", ForceMode::VelocityChange, 4, {3, 0, 0}, {3, 0, 0}}),
    test::CaseName());

}  // namespace

// A held item the hunter lets go of and throws: kinematic for a while, then
// dynamic again, it must fall and take impulses.
TEST(Kinematic, ABodyMadeDynamicAgainFallsAndTakesImpulses) {
  engine::Runtime runtime;
  engine::Rigidbody& item = test::Ball("Item", {0, 5, 0}, 0.2f);
  item.SetIsKinematic(true);
  // In these 0.2 s a dynamic body would have dropped about 0.2 m, enough to fail the check that
  // follows.
  test::RunSteps(10);
  EXPECT_FLOAT_EQ(item.transform().position().y, 5) << "held still while kinematic";
  item.SetIsKinematic(false);
  // No step runs between the switch and the impulse, so the body must accept it at once, even
  // though it was kinematic in the last step.
  item.AddForce({20, 0, 0}, engine::ForceMode::Impulse);
  test::RunSteps(25);  // half a second: about 1.2 m of fall
  // The fall of about 1.2 m takes it to roughly 3.8, below the limit of 4.
  EXPECT_LT(item.transform().position().y, 4);
  EXPECT_GT(item.transform().position().x, 1);
}

// A crate hung in the air (static) and then put under a falling ball becomes
// part of the ball's body: the two land on the crate.
TEST(Reparenting, AColliderPutUnderABodyBecomesPartOfIt) {
  engine::Runtime runtime;
  test::Floor();
  engine::Rigidbody& ball = test::Ball("Ball", {0, 3, 0}, 0.2f);
  GameObject& crate = test::Box("Crate", {0, 2, 0}, glm::vec3(0.4f));
  // Keeps the joined pair upright. If it could tip over, the height between ball and crate would
  // no longer be the 1 m checked at the end.
  ball.SetConstraints(RigidbodyConstraints::FreezeRotation);
  // One step with the crate still on its own, so that it is in the physics world as a static
  // collider before it changes parent.
  test::RunSteps(1);
  // The crate stays where it is in the world, about 1 m below the ball, and that offset is what
  // the pair keeps while falling.
  crate.transform().SetParent(&ball.transform(), true);
  test::RunSteps(150);
  EXPECT_NEAR(crate.transform().position().y, 0.2f, 0.05f) << "the crate stands on the floor";
  // Half the crate's height plus the 1 m offset. Had the crate stayed static in the air, the ball
  // would have stopped on top of it at about 2.4.
  EXPECT_NEAR(ball.transform().position().y, 1.2f, 0.05f) << "with the ball held above it";
}
