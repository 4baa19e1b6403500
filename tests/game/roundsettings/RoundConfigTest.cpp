// Looking a round index up in a mode's table, and the smartness each bot of
// the round gets.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/roundsettings/GameRoundSettings.h"
#include "support/CaseName.h"

namespace {

using engine::ContentNode;
using game::DataRoundConfig;
using game::DifficultyType;
using game::IqType;
using game::SmartLevel;

// Easy over rounds 1-5 and Hard over 4-8 (Hard wins on 4 and 5); a Middle
// hunter over 1-10 and a Pro one on round 3.
constexpr const char* kOverlapping = R"({
  "AmountOfItems": 6, "AmountOfRunners": 3,
  "DifficultByRounds": [{"fromRoundToRound": [1, 5], "difficultyType": "Easy"},
                        {"fromRoundToRound": [4, 8], "difficultyType": "Hard"}],
  "IqHunterByRounds": [{"fromRoundToRound": [1, 10], "iQType": "Middle"},
                       {"fromRoundToRound": [3, 3], "iQType": "Pro"}],
  "DifficultyForRoundList": {"Easy": {"numberRunnerByIq": {"Noob": 5, "Middle": 1}},
                             "Hard": {"numberRunnerByIq": {"Middle": 2, "Pro": 4}}},
  "ActualRunnerList": {"Easy": {"numberActualRunnerByIq": {"Noob": 2, "Middle": 1}},
                       "Hard": {"numberActualRunnerByIq": {"Pro": 3}}}})";
// With every list empty, a round on this pattern keeps only its totals: 2 hiders less 1 bot runner
// leave 1 item runner, while the difficulty stays Easy, the hunter Noob and each count by
// smartness 0.
constexpr const char* kPlain = R"({"AmountOfItems": 2, "AmountOfRunners": 1, "DifficultByRounds": [],
  "IqHunterByRounds": [], "DifficultyForRoundList": {}, "ActualRunnerList": {}})";

// The round is the input, and the other values are what the lookup must give. The totals stand
// apart from the counts by smartness because a round can have totals without those counts, as
// round 9 does.
struct LookupCase {
  const char* name;
  int32_t round;
  int32_t bots, items;
  DifficultyType difficulty;
  IqType hunter;
  std::vector<int32_t> botCounts, itemCounts;  // Noob, Middle, Pro
};
// GoogleTest finds this overload by argument type and prints the name in failure messages; without
// it the parameter would show as raw bytes.
void PrintTo(const LookupCase& c, std::ostream* out) { *out << c.name; }

class Lookup : public testing::TestWithParam<LookupCase> {};

TEST_P(Lookup, FindsTheRoundsConfig) {
  const game::Pattern overlapping = game::ReadPattern(ContentNode::Parse(kOverlapping, "a.json"), "Overlapping");
  const game::Pattern plain = game::ReadPattern(ContentNode::Parse(kPlain, "b.json"), "Plain");
  game::GameRoundSettings settings;
  // The entries hold pointers, so both patterns are declared before the settings and outlive them.
  settings.TableListWithIndexLabels = {{&overlapping, 1, 10}, {&plain, 5, 20}};  // the earlier entry wins on 5-10

  DataRoundConfig config = settings.GetRoundConfigData(GetParam().round);
  // The fields for Noob, Middle and Pro checked below are filled by Load from the count lists, so
  // it has to run before they are read.
  config.Load();
  const LookupCase& c = GetParam();
  EXPECT_EQ(config.numberOfBotRunners, c.bots);
  EXPECT_EQ(config.numberOfItemRunners, c.items);
  EXPECT_EQ(config.difficultyType, c.difficulty);
  EXPECT_EQ(config.iQTypeHunter, c.hunter);
  EXPECT_EQ((std::vector<int32_t>{config.numberBotNoob, config.numberBotMiddle, config.numberBotPro}), c.botCounts);
  // Items are the hiders left after the bots, class by class. Easy has 5 Noob and 1 Middle hiders
  // with 2 Noob and 1 Middle bots, which leaves 3, 0, 0. Hard has 2 Middle and 4 Pro hiders with 3
  // Pro bots, which leaves 0, 2, 1.
  EXPECT_EQ((std::vector<int32_t>{config.numberItemNoob, config.numberItemMiddle, config.numberItemPro}), c.itemCounts);
}

// Round 9 lies in both table entries, and the first one supplies 3 bots and 3 items. Neither
// difficulty range, 1-5 or 4-8, holds it, so the difficulty stays Easy with no counts by
// smartness, while the 1-10 hunter range still gives Middle. The lookup does not go on to the
// second entry to fill the gap. Round 12 is held by the second entry alone, and round 21 by none,
// so there even the totals are 0.
INSTANTIATE_TEST_SUITE_P(
    Table, Lookup,
    testing::Values(
        LookupCase{"OutsideEveryRange", 21, 0, 0, DifficultyType::Easy, IqType::Noob, {0, 0, 0}, {0, 0, 0}},
        LookupCase{"Easy", 2, 3, 3, DifficultyType::Easy, IqType::Middle, {2, 1, 0}, {3, 0, 0}},
        LookupCase{"LaterHunterRangeWins", 3, 3, 3, DifficultyType::Easy, IqType::Pro, {2, 1, 0}, {3, 0, 0}},
        LookupCase{"LaterDifficultyRangeWins", 5, 3, 3, DifficultyType::Hard, IqType::Middle, {0, 0, 3}, {0, 2, 1}},
        LookupCase{"EarlierTableEntryWinsOutsideEveryDifficulty",
                   9,
                   3,
                   3,
                   DifficultyType::Easy,
                   IqType::Middle,
                   {0, 0, 0},
                   {0, 0, 0}},
        LookupCase{"LaterTableEntry", 12, 1, 1, DifficultyType::Easy, IqType::Noob, {0, 0, 0}, {0, 0, 0}}),
    test::CaseName());

TEST(RoundConfig, LogsEveryHunterRangeThatHoldsTheRound) {
  const game::Pattern overlapping = game::ReadPattern(ContentNode::Parse(kOverlapping, "a.json"), "Overlapping");
  game::GameRoundSettings settings;
  settings.TableListWithIndexLabels = {{&overlapping, 1, 10}};
  engine::Log::SetStderr(false);
  const auto before = engine::Log::Count();
  // Only the log matters here, so the result is dropped. Round 3 lies in both 1-10 and 3-3, and
  // the lookup logs each match in list order, the last one being the hunter that is kept.
  settings.GetRoundConfigData(3);
  const auto lines = engine::Log::LinesSince(before, "Iq");
  // This has to be an assertion that stops the test, because the next lines index both entries.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "IqMiddle");
  EXPECT_EQ(lines[1].text, "IqPro");
}

TEST(RoundConfig, BotsTakeTheSmartnessOfTheirPosition) {
  DataRoundConfig config;
  config.numberBotRunnersByIq = {{IqType::Noob, 1}, {IqType::Middle, 1}, {IqType::Pro, 1}};
  config.numberRunnerByIq = {{IqType::Noob, 3}, {IqType::Middle, 2}, {IqType::Pro, 2}};  // items 2, 1, 1
  config.iQTypeHunter = IqType::Middle;
  config.Load();
  std::vector<SmartLevel> bots, items;
  for (int p = 0; p < 3; ++p) bots.push_back(config.BotRunnerSmartLevel(p));
  // Positions run through the classes in the order Noob, Middle, Pro. With 2, 1 and 1 items, 0 and
  // 1 are Noob, 2 is Middle and 3 is Pro; position 4 is one past the last item and still gives
  // Pro.
  for (int p = 0; p < 5; ++p) items.push_back(config.ItemRunnerSmartLevel(p));
  EXPECT_EQ(bots, (std::vector{SmartLevel::Noob, SmartLevel::Middle, SmartLevel::Pro}));
  EXPECT_EQ(items,
            (std::vector{SmartLevel::Noob, SmartLevel::Noob, SmartLevel::Middle, SmartLevel::Pro, SmartLevel::Pro}));
  EXPECT_EQ(config.HunterSmartLevel(), SmartLevel::Middle);
  // The cast pins the number behind the level, so renumbering the enum fails here even if its
  // names stay the same.
  EXPECT_EQ(static_cast<int>(game::ToSmartLevel(DifficultyType::Medium)), 90);

  DataRoundConfig empty;  // no counts at all: every bot is Pro
  empty.Load();
  EXPECT_EQ(empty.BotRunnerSmartLevel(0), SmartLevel::Pro);
  EXPECT_EQ(empty.ItemRunnerSmartLevel(0), SmartLevel::Pro);
}

}  // namespace
