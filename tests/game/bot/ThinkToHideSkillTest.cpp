// A bot's choice of hiding area: the order of match values its smartness
// tries (drawn from the seeded shared generator) and the area it takes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/bot/ThinkToHideSkillSlot.h"
#include "game/skills/SkillLibrary.h"
#include "support/CaseName.h"

namespace {

using game::MatchValueEnum;
using game::SmartLevel;

// The room controller's rule: the match table in table order, the first free
// area of an entry at exactly the value.
class RoomAreas : public game::IHidingAreas {
 public:
  explicit RoomAreas(game::Room& room) : m_room(room) {}
  // Has a side effect: the area it returns is marked as taken, so asking again moves on to a later
  // entry with the same value, or gives nullptr when none is free.
  game::Area* GetArea(const game::RoomItem& item, int matchValue) override {
    for (const game::MatchValue& entry : m_room.matchValues) {
      // The value must be equal, not just close: asking for 50 does not find the lamp's desk at
      // 30.
      if (entry.value != matchValue || entry.roomItemId != item.Id()) continue;
      for (game::Area& area : m_room.areas)
        if (!area.IsSelected && area.Id() == entry.areaId) return Take(area);
    }
    return nullptr;
  }
  // Ignores the match table and goes by the order of the room's areas. The result is marked as
  // taken too; nullptr means the room is full.
  game::Area* GetAreaIfNull() override {
    for (game::Area& area : m_room.areas)
      if (!area.IsSelected) return Take(area);
    return nullptr;
  }

 private:
  // The pointer leads into the room's own vector, so it holds only while no areas are added or
  // removed.
  static game::Area* Take(game::Area& area) {
    area.IsSelected = true;
    return &area;
  }
  game::Room& m_room;
};

// An office: "Lamp" fits the desk at 30; "Mug" fits nowhere but the shelf, at
// 0; "Vase" fits the window at 100 and the floor at 70; "Poster" has no entry.
struct Office {
  // Declared before areas, which binds a reference to it on construction.
  game::Room room;
  RoomAreas areas{room};

  Office() {
    // The order matters to the fallback: the first free area is the desk, and the shelf once the
    // desk is taken.
    for (const char* name : {"Desk", "Shelf", "Floor", "Window"}) room.areas.emplace_back().name = name;
    for (const char* name : {"Lamp", "Mug", "Vase", "Poster"}) room.roomItems.emplace_back().name = name;
    Match("Lamp", "Desk", 30);
    Match("Mug", "Shelf", 0);
    Match("Vase", "Window", 100);
    Match("Vase", "Floor", 70);
  }
  const game::RoomItem& Item(const std::string& name) const {
    for (const game::RoomItem& item : room.roomItems)
      if (item.name == name) return item;
    // An unknown name throws, so a misspelt item stops the test instead of returning a reference
    // to nothing.
    throw std::logic_error("no item " + name);
  }
  void FreeAll() {
    for (game::Area& area : room.areas) area.IsSelected = false;
  }

 private:
  void Match(const std::string& item, const std::string& area, int value) {
    // These temporaries carry nothing but a name. The table finds the room's own items and areas
    // only because equal names give equal ids.
    game::RoomItem i;
    i.name = item;
    game::Area a;
    a.name = area;
    room.matchValues.push_back({i.Id(), item, a.Id(), area, value});
  }
};

// A bot's think skill, set up as the bots do: their own level, LevelUp.
struct Bot {
  // Must stay ahead of slot, whose constructor is handed the library.
  game::SkillLibrary library;
  game::ThinkToHideSkillSlot slot;

  explicit Bot(SmartLevel smartLevel) : slot(library, std::make_shared<game::ThinkToHideSkillLevel>(smartLevel)) {
    slot.LevelUp(engine::GameObject::Create("Bot"));
  }
  game::ThinkToHideSkillBehavior& think() { return *slot.SkillBehavior(); }
};

struct OrderCase {
  const char* name;
  SmartLevel smartLevel;
  MatchValueEnum higher, lower;
  // The share of draws in which the higher value is tried before the lower one.
  double higherFirstRate;
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

class MatchValueOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(MatchValueOrder, TriesTheSmartnessValuesInARandomOrderThenZero) {
  const OrderCase& c = GetParam();
  engine::Runtime runtime;
  Bot bot(c.smartLevel);
  // Seeded after the bot is set up, so nothing drawn during setup can shift the sequence.
  engine::Random::InitState(8);
  const int draws = 4000;
  int higherFirst = 0;
  for (int i = 0; i < draws; ++i) {
    const auto order = bot.think().GetMatchValueBySmartLevel();
    const bool higher = order[0] == c.higher && order[1] == c.lower;
    ASSERT_TRUE(higher || (order[0] == c.lower && order[1] == c.higher)) << "draw " << i;
    // For Pro the lower value is zero as well, so its orders are 30, 0, 0 and 0, 30, 0.
    ASSERT_EQ(order[2], MatchValueEnum::Zero);
    higherFirst += higher;
  }
  // With 4000 draws the standard error is at most about 0.008, so 0.03 leaves room for chance. For
  // Middle it accepts roughly 2680 to 2920 draws with 50 first.
  EXPECT_NEAR(static_cast<double>(higherFirst) / draws, c.higherFirstRate, 0.03);
}

INSTANTIATE_TEST_SUITE_P(
    Smartness, MatchValueOrder,
    testing::Values(OrderCase{"Noob", SmartLevel::Noob, MatchValueEnum::OneHundred, MatchValueEnum::Seventy, 0.5},
                    OrderCase{"Middle", SmartLevel::Middle, MatchValueEnum::Fifty, MatchValueEnum::Thirty, 0.7},
                    OrderCase{"Pro", SmartLevel::Pro, MatchValueEnum::Thirty, MatchValueEnum::Zero, 0.3}),
    test::CaseName());

TEST(ThinkToHideSkill, TakesTheAreaOfTheFirstValueInTheDrawnOrder) {
  engine::Runtime runtime;
  Office office;
  Bot bot(SmartLevel::Noob);
  int atHundred = 0, atSeventy = 0;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    engine::Random::InitState(seed);
    const MatchValueEnum first = bot.think().GetMatchValueBySmartLevel()[0];
    // The same seed again, so GetAreaToHide draws the order that was just peeked at.
    engine::Random::InitState(seed);
    // Without this the area taken for the previous seed would stay taken and the bot would have to
    // pick another.
    office.FreeAll();
    const game::HidingPlace place = bot.think().GetAreaToHide(office.Item("Vase"), office.areas);
    ASSERT_NE(place.area, nullptr);
    // The vase has an entry at both 100 and 70, so whichever value comes first must succeed.
    ASSERT_EQ(place.matchValue, static_cast<int>(first)) << "seed " << seed;
    EXPECT_EQ(place.area->name, first == MatchValueEnum::OneHundred ? "Window" : "Floor");
    (first == MatchValueEnum::OneHundred ? atHundred : atSeventy)++;
  }
  // Both orders have to turn up among the 40 seeds, or one half of the check above would never
  // have run.
  EXPECT_GT(atHundred, 0);
  EXPECT_GT(atSeventy, 0);
}

struct AreaCase {
  const char* name;
  SmartLevel smartLevel;
  const char* item;
  const char* taken;  // an area already taken, or nullptr
  bool allTaken;
  const char* area;  // expected; nullptr: none
  // Empty when no value led to the area. That differs from 0, which is a real match, as for the
  // mug on the shelf.
  std::optional<int> matchValue;
};
void PrintTo(const AreaCase& c, std::ostream* out) { *out << c.name; }

class HidingArea : public testing::TestWithParam<AreaCase> {};

TEST_P(HidingArea, FallsBackToZeroThenToTheFirstFreeArea) {
  const AreaCase& c = GetParam();
  engine::Runtime runtime;
  Office office;
  // The null check comes first because comparing a string with a null pointer is undefined.
  for (game::Area& area : office.room.areas) area.IsSelected = c.allTaken || (c.taken && area.name == c.taken);
  Bot bot(c.smartLevel);
  for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {  // whichever value is tried first
    engine::Random::InitState(seed);
    const std::vector<game::Area> before = office.room.areas;
    const game::HidingPlace place = bot.think().GetAreaToHide(office.Item(c.item), office.areas);
    EXPECT_EQ(place.matchValue, c.matchValue);
    if (!c.area) {
      EXPECT_EQ(place.area, nullptr);
      // Nothing was taken here, so there is nothing to restore.
      continue;
    }
    ASSERT_NE(place.area, nullptr);
    EXPECT_EQ(place.area->name, c.area);
    EXPECT_TRUE(place.area->IsSelected) << "the area is taken";
    // Gives each seed the same start. Otherwise the lamp would take the desk on the first seed and
    // find it gone on the second.
    office.room.areas = before;
  }
}

// With its desk taken, the lamp fails at 50, 30 and 0 and gets the shelf as the first free area,
// without a match value. The mug gets the same shelf through its entry at 0, so it reports 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, HidingArea,
    testing::Values(
        AreaCase{"OneOfItsTwoValues", SmartLevel::Middle, "Lamp", nullptr, false, "Desk", 30},
        AreaCase{"NeitherValueButZero", SmartLevel::Middle, "Mug", nullptr, false, "Shelf", 0},
        AreaCase{"NoValueFitsTakesTheFirstFree", SmartLevel::Pro, "Poster", "Desk", false, "Shelf", std::nullopt},
        AreaCase{"ItsAreaIsTakenTakesTheFirstFree", SmartLevel::Middle, "Lamp", "Desk", false, "Shelf", std::nullopt},
        AreaCase{"EveryAreaTaken", SmartLevel::Noob, "Vase", nullptr, true, nullptr, std::nullopt}),
    test::CaseName());

}  // namespace
