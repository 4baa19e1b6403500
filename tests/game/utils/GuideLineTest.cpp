// The guide line follows the player and reports the arrival.
#include <gtest/gtest.h>

#include "game/utils/GuideLine.h"

namespace {

TEST(GuideLine, FollowsThePlayerUntilItReachesTheDestination) {
  game::GuideLine line;
  EXPECT_EQ(line.Points()[0], glm::vec3(0));
  EXPECT_EQ(line.Points()[1], glm::vec3(0));

  line.SetDestinationForLineRenderer({4, 0, 0});
  EXPECT_FALSE(line.FollowPlayer({0, 0, 3}));
  EXPECT_EQ(line.Points()[0], glm::vec3(0, 1, 3));
  EXPECT_EQ(line.Points()[1], glm::vec3(4, 1, 0));
  EXPECT_FLOAT_EQ(line.GetDistancePlayerWithDestination(), 5);

  EXPECT_FALSE(line.FollowPlayer({2.9f, 0, 0}));
  EXPECT_TRUE(line.FollowPlayer({3, 0, 0}));  // exactly 1 away counts as arrived
}

}  // namespace
