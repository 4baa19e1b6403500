// Shuffles, circle placement, planar distance and the layout colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/utils/ColorHelper.h"
#include "game/utils/Functions.h"

namespace {

using game::Functions;

// Checks the helpers by counting shuffle results, by geometry worked out by hand and by a colour
// table. The first test passes its own seeded generator and so repeats exactly; the shuffles
// without a generator argument need a live Runtime.
TEST(Functions, ShuffleDrawsEveryOrderEquallyOften) {
  engine::Rng rng(7);
  std::map<std::array<int, 3>, int> seen;
  for (int i = 0; i < 6000; ++i) {
    std::array<int, 3> list{0, 1, 2};
    Functions::Shuffle(list, rng);
    ++seen[list];
  }
  ASSERT_EQ(seen.size(), 6u);
  // Six orders share 6000 draws, so 1000 each with a sigma of sqrt(6000 * 1/6 * 5/6), about 29.
  // Swapping every place with any place gives 4/27 or 5/27 per order, that is 889 or 1111.
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 90);  // about 3 sigma; a biased swap is off by 111
}

TEST(Functions, ShuffleKeepsTheElements) {
  engine::Runtime runtime;  // the shuffle's generator belongs to the running game
  std::vector<int> list(20);
  std::iota(list.begin(), list.end(), 0);
  Functions::Shuffle(list);
  // A fair shuffle leaves 20 elements sorted once in 20! draws.
  EXPECT_FALSE(std::is_sorted(list.begin(), list.end()));
  std::sort(list.begin(), list.end());
  for (int i = 0; i < 20; ++i) EXPECT_EQ(list[i], i);

  std::vector<int> empty, one{5};
  Functions::Shuffle(empty);
  Functions::Shuffle(one);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(one, std::vector<int>{5});
}

TEST(Functions, Circles) {
  // The angle is in degrees, from +z towards +x: 90 adds the whole radius to x, 5 + 2 = 7, and
  // leaves z at 5.
  const glm::vec3 onGround = Functions::CircleWithAngle({5, 3, 5}, 2, 90);
  EXPECT_NEAR(onGround.x, 7, 1e-5f);
  EXPECT_EQ(onGround.y, 0);  // the ground, not the centre's height
  EXPECT_NEAR(onGround.z, 5, 1e-5f);

  const glm::vec3 center{1, 2, 3};
  for (int i = 0; i < 20; ++i) {
    const glm::vec3 p = Functions::RandomCircle(center, 4);
    // This circle lies in the x-y plane and keeps the centre's z, unlike CircleWithAngle, which
    // works in x-z.
    EXPECT_NEAR(std::hypot(p.x - center.x, p.y - center.y), 4, 1e-4f);
    EXPECT_EQ(p.z, center.z);
  }
  // Heights 10 and -5 are ignored: sqrt(3 * 3 + 4 * 4) = 5.
  EXPECT_FLOAT_EQ(Functions::DistanceXZ({0, 10, 0}, {3, -5, 4}), 5);
}

// 0 is red as well, so the colour alone does not tell it from an unknown value.
TEST(ColorHelper, LayoutColoursWithRedForUnknownValues) {
  const std::map<int, glm::vec4> expected = {{0, {1, 0, 0, 1}},
                                             {1, {1, 165 / 255.f, 0, 1}},
                                             {2, {0, 0, 1, 1}},
                                             {3, {1, 192 / 255.f, 203 / 255.f, 1}},
                                             {4, {128 / 255.f, 0, 128 / 255.f, 1}},
                                             {5, {1, 235 / 255.f, 4 / 255.f, 1}},
                                             {6, {0, 1, 0, 1}},
                                             {7, {1, 0, 0, 1}},
                                             {-1, {1, 0, 0, 1}}};
  for (const auto& [value, color] : expected) {
    const glm::vec4 actual = game::ColorHelper::GetColorBy(value);
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(actual[c], color[c], 1e-6f) << "value " << value << " channel " << c;
  }
}

}  // namespace
