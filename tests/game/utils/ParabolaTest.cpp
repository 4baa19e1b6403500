// The trajectory solver: both launch angles land on the target, and an
// unreachable target is an error.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/utils/Parabola.h"

namespace {

using game::Parabola;

// Launches at targets whose flight can be worked out by hand and compares the solved arc with the
// result. Plot comes first on each Parabola: it returns the flight time, and the velocity,
// position and direction are then read from that solution. Vectors are compared per component with
// a tolerance because the solver works in floats.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Parabola, AtTheEdgeOfReachBothAnglesAre45Degrees) {
  for (bool shortest : {true, false}) {
    Parabola parabola;
    // The reach at 45 degrees is v²/g = 100 / 10 = 10, exactly the target's distance, so the two
    // solutions merge. The flight lasts 10 / 7.07107 = 1.41421 s.
    const float time = parabola.Plot({0, 0, 0}, {10, 0, 0}, 10, {0, -10, 0}, shortest);
    EXPECT_NEAR(time, 1.41421f, 1e-4f);
    ExpectNear(parabola.GetStartVelocity(), {7.07107f, 7.07107f, 0});
    ExpectNear(parabola.GetPosition(time), {10, 0, 0});
    ExpectNear(parabola.GetDirection(time / 2), {1, 0, 0});  // level at the top of the arc
  }
  EXPECT_FLOAT_EQ(Parabola::GetMaxDistance(10, 10), 10);
  EXPECT_FLOAT_EQ(Parabola::GetMaxDistance(10, 0, 10), 10);
}

TEST(Parabola, FlatAndSteepSolutionsBothReachARaisedTarget) {
  const glm::vec3 start{1, 2, 3}, target{5, 4, -2};
  Parabola flat, steep;
  // The target is about 6.4 away and 2 up, within the level reach of 13² / 13 = 13, so two
  // distinct angles exist.
  const float flatTime = flat.Plot(start, target, 13, {0, -13, 0}, true);
  const float steepTime = steep.Plot(start, target, 13, {0, -13, 0}, false);
  ExpectNear(flat.GetPosition(flatTime), target);
  ExpectNear(steep.GetPosition(steepTime), target);
  EXPECT_LT(flatTime, steepTime);
  EXPECT_LT(flat.GetStartVelocity().y, steep.GetStartVelocity().y);
}

TEST(Parabola, UnreachableTargetsThrow) {
  struct Case {
    glm::vec3 target;
    float speed;
  };
  // Speed 9 reaches only 81 / 10 = 8.1. The other targets are straight above and below, with no
  // horizontal distance, and are rejected although speed 20 could rise 20.
  for (const Case& c : {Case{{10, 0, 0}, 9}, Case{{0, 5, 0}, 20}, Case{{0, -5, 0}, 20}}) {
    Parabola parabola;
    try {
      parabola.Plot({0, 0, 0}, c.target, c.speed, {0, -10, 0}, true);
      ADD_FAILURE() << "no error for speed " << c.speed;
    } catch (const std::runtime_error& e) {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test
      // and the rest of the message may vary.
      EXPECT_EQ(std::string(e.what()).rfind("No valid solution for parabola", 0), 0u) << e.what();
    }
  }
}

}  // namespace
