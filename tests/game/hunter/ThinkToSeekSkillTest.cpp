// The hunter's hunt list: at most four runners, chosen by its smartness and
// their match values, in visiting order.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/hunter/ThinkToSeekSkillSlot.h"
#include "game/skills/SkillLibrary.h"
#include "support/CaseName.h"

namespace {

using game::SmartLevel;
using Names = std::vector<std::string>;

// Runners "R0", "R1", ... with the given match values, and the hunter's list
// of them by name.
struct Round {
  game::SkillLibrary library;
  game::ThinkToSeekSkillSlot slot;
  std::vector<game::HuntCandidate> candidates;

  Round(SmartLevel smartLevel, const std::vector<int>& matchValues)
      : slot(library, std::make_shared<game::ThinkToSeekSkillLevel>(smartLevel)) {
    slot.LevelUp(engine::GameObject::Create("Hunter"));
    for (int value : matchValues)
      candidates.push_back({&engine::GameObject::Create("R" + std::to_string(candidates.size())), value});
  }
  Names HuntList() const {
    Names names;
    for (const auto& runner : slot.SkillBehavior()->GetItemsToHunt(candidates)) names.push_back(runner->name());
    return names;
  }
};

struct HuntCase {
  const char* name;
  SmartLevel smartLevel;
  std::vector<int> matchValues;
  Names first;  // visited first, in this order
  Names rest;   // then drawn from these until the list holds `size`
  std::size_t size;
};
void PrintTo(const HuntCase& c, std::ostream* out) { *out << c.name; }

class HuntList : public testing::TestWithParam<HuntCase> {};

TEST_P(HuntList, FollowsTheSmartnessRules) {
  const HuntCase& c = GetParam();
  engine::Runtime runtime;
  Round round(c.smartLevel, c.matchValues);
  std::set<Names> orders;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    engine::Random::InitState(seed);
    const Names list = round.HuntList();
    ASSERT_EQ(list.size(), c.size) << "seed " << seed;
    ASSERT_TRUE(std::equal(c.first.begin(), c.first.end(), list.begin())) << "seed " << seed;
    const Names drawn(list.begin() + static_cast<long>(c.first.size()), list.end());
    for (const std::string& runner : drawn)
      EXPECT_NE(std::find(c.rest.begin(), c.rest.end(), runner), c.rest.end()) << runner << ", seed " << seed;
    EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size()) << "each runner once";
    orders.insert(drawn);
  }
  if (c.rest.size() > 1 && c.size > c.first.size()) {
    EXPECT_GT(orders.size(), 1u) << "drawn at random";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, HuntList,
    testing::Values(
        // Four or more in the first list: four of them at random, none of the rest.
        HuntCase{
            "ProFiveBelowHundred", SmartLevel::Pro, {0, 30, 100, 50, 70, 30}, {}, {"R0", "R1", "R3", "R4", "R5"}, 4},
        HuntCase{"MiddleExactlyFourBelowFifty",
                 SmartLevel::Middle,
                 {0, 30, 50, 30, 100, 0},
                 {},
                 {"R0", "R1", "R3", "R5"},
                 4},
        // Fewer: the first list in round order, then drawn from the second.
        HuntCase{"NoobOneAtZero", SmartLevel::Noob, {30, 0, 70, 50, 100}, {"R1"}, {"R0", "R2", "R3", "R4"}, 4},
        HuntCase{"MiddleSplitsAtFifty",
                 SmartLevel::Middle,
                 {10, 60, 20, 100, 30, 50},
                 {"R0", "R2", "R4"},
                 {"R1", "R3", "R5"},
                 4},
        HuntCase{"NoobTwoInAll", SmartLevel::Noob, {30, 0}, {"R1", "R0"}, {}, 2},
        HuntCase{"ProAllAtHundred", SmartLevel::Pro, {100, 100, 100}, {}, {"R0", "R1", "R2"}, 3},
        HuntCase{"NoRunners", SmartLevel::Middle, {}, {}, {}, 0}),
    test::CaseName());

}  // namespace
