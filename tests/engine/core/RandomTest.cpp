#include "engine/core/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;

// One draw of every kind, so that a sequence covers every mapping.
std::vector<float> Draws(Rng& rng, int rounds) {
  std::vector<float> draws;
  for (int i = 0; i < rounds; ++i) {
    draws.push_back(static_cast<float>(rng.Range(-50, 50)));
    draws.push_back(rng.Range(-2.0f, 3.0f));
    draws.push_back(rng.Value());
    const glm::vec2 point = rng.InsideUnitCircle();
    draws.push_back(point.x);
    draws.push_back(point.y);
  }
  return draws;
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
  Rng first(42);
  Rng second(42);
  const std::vector<float> expected = Draws(first, 100);
  EXPECT_EQ(Draws(second, 100), expected);

  second.Seed(42);
  EXPECT_EQ(Draws(second, 100), expected);

  Random::InitState(42);
  EXPECT_EQ(Draws(Random::Shared(), 100), expected);
}

// Pinned so that the mapping from bits to values never changes silently: a change would
// replay every seeded game differently.
TEST(RandomTest, SeedOneGivesFixedValues) {
  Rng rng(1);
  std::vector<int> ints;
  for (int i = 0; i < 5; ++i) ints.push_back(rng.Range(0, 100));
  EXPECT_THAT(ints, ElementsAre(45, 39, 24, 68, 63));
  // Exact: the same bits must give the same float on every build.
  EXPECT_EQ(rng.Value(), 0.1281244307756424f);
  EXPECT_EQ(rng.Range(10.0f, 20.0f), 13.023324966430664f);
  const glm::vec2 point = rng.InsideUnitCircle();
  EXPECT_EQ(point.x, -0.5278221368789673f);
  EXPECT_EQ(point.y, -0.8153228759765625f);
}

TEST(RandomTest, IntRangeStaysBelowItsExclusiveMax) {
  Rng rng(7);
  std::set<int> seen;
  for (int i = 0; i < 10000; ++i) seen.insert(rng.Range(-3, 3));
  EXPECT_THAT(seen, ElementsAre(-3, -2, -1, 0, 1, 2));

  EXPECT_EQ(rng.Range(5, 5), 5);
  EXPECT_EQ(rng.Range(5, 2), 5);
  EXPECT_EQ(rng.Range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
  // The widest span does not fit an int: both halves must still come up.
  std::set<bool> signs;
  for (int i = 0; i < 100; ++i) signs.insert(rng.Range(INT_MIN, INT_MAX) < 0);
  EXPECT_EQ(signs.size(), 2u);
}

TEST(RandomTest, FloatDrawsStayInTheirClosedRanges) {
  Rng rng(3);
  for (int i = 0; i < 10000; ++i) {
    const float value = rng.Value();
    EXPECT_TRUE(value >= 0.0f && value <= 1.0f) << value;
    const float swapped = rng.Range(2.0f, -1.0f);
    EXPECT_TRUE(swapped >= -1.0f && swapped <= 2.0f) << swapped;
    const glm::vec2 point = rng.InsideUnitCircle();
    EXPECT_LE(point.x * point.x + point.y * point.y, 1.0f);
  }
  EXPECT_EQ(rng.Range(0.5f, 0.5f), 0.5f);
}

}  // namespace
}  // namespace engine
