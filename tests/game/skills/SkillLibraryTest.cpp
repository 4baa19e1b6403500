// The authored skill library: the levels the players ask for, lookups, and
// the message each authoring fault gives.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "game/skills/SkillLibrary.h"
#include "support/CaseName.h"

namespace {

using engine::ContentNode;
using game::MoveSkill;
using game::RotateAroundSkill;
using game::SkillLibrary;

// Checks how a skill library is read from JSON, indexed and queried. Reading yields typed level
// lists and rejects faulty ones with a ContentError; LoadSkillDictionary then prepares the lookups
// by skill id, so it has to run after the lists are filled and before GetSkill is called. The
// tests use the starter content file, a library filled in code, a single level asset, and a table
// of faulty texts whose rows put their level lists into one shared template and give the full
// message expected.
SkillLibrary LoadStarterLibrary() {
  SkillLibrary library =
      game::ReadSkillLibrarySettings(ContentNode::LoadFile(HIDEAWAY_CONTENT_DIR "/settings/skills/SkillLibrary.json",
                                                           "content/settings/skills/SkillLibrary.json"),
                                     "SkillLibrary")
          .library;
  library.LoadSkillDictionary();
  return library;
}

// Speeds are held to lower bounds and not to exact values, so the authored numbers can be tuned as
// long as each player stays faster than the bots of the same mode.
TEST(SkillLibrary, StarterContentHoldsThePlayersLevels) {
  const SkillLibrary library = LoadStarterLibrary();
  EXPECT_EQ(library.GetSkill(MoveSkill::id()).Id(), MoveSkill::id());
  EXPECT_EQ(library.GetSkill(RotateAroundSkill::id()).Id(), RotateAroundSkill::id());
  // A cast to a reference throws std::bad_cast if the stored skill has another type, which fails
  // the test without a separate check.
  const auto& fire = dynamic_cast<const sdk::FireSkill&>(library.GetSkill(sdk::FireSkill::id()));
  EXPECT_FALSE(fire.projectileModel.empty());

  // Runner player level 1, colour runner player level 2, from the same list.
  const auto* runner = dynamic_cast<const game::MoveSkillLevel*>(library.GetSkillLevel(MoveSkill::id(), 1));
  const auto* colorRunner = dynamic_cast<const game::MoveSkillLevel*>(library.GetSkillLevel(MoveSkill::id(), 2));
  // The pointer casts give null for a level of the wrong type, so the test has to stop here before
  // either one is dereferenced.
  ASSERT_TRUE(runner && colorRunner);
  EXPECT_EQ(runner->Id(), MoveSkill::id());
  EXPECT_EQ(colorRunner->Index(), 2);
  EXPECT_GT(runner->Speed().Point(), 6);       // faster than the bots' 6 m/s
  EXPECT_GT(colorRunner->Speed().Point(), 4);  // faster than the colour bots' 4 m/s

  const auto* hunter =
      dynamic_cast<const game::RotateAroundSkillLevel*>(library.GetSkillLevel(RotateAroundSkill::id(), 1));
  ASSERT_NE(hunter, nullptr);
  EXPECT_GT(hunter->Speed(), 0);
}

TEST(SkillLibrary, Lookups) {
  SkillLibrary library;
  library.moveSkillLevels = {game::MoveSkillLevel({6, 0}, 1)};
  EXPECT_THROW(library.GetSkill(MoveSkill::id()), std::out_of_range);  // not loaded yet
  library.LoadSkillDictionary();

  const int32_t jump = sdk::ItemHash("JumpSkill");  // a skill the library holds no levels of
  // For a skill the library does not know, GetSkillLevel answers null, while GetSkill and
  // GetSkillLevels throw. Callers of GetSkillLevel therefore have two outcomes to handle: null for
  // an unknown skill, and out_of_range for a known skill without that level.
  EXPECT_EQ(library.GetSkillLevel(jump, 1), nullptr);
  EXPECT_THROW(library.GetSkill(jump), std::out_of_range);
  EXPECT_THROW(library.GetSkillLevels(jump), std::out_of_range);
  EXPECT_EQ(library.GetSkillLevels(MoveSkill::id()).size(), 1u);
  EXPECT_THROW(library.GetSkillLevel(MoveSkill::id(), 2), std::out_of_range);
  // The rotate-around skill is known even though its list was never filled, so this takes the
  // throwing path and not the null one.
  EXPECT_THROW(library.GetSkillLevel(RotateAroundSkill::id(), 1), std::out_of_range);  // an empty list
}

// A level asset keeps its fields under "data" and takes its name from the second argument. An
// omitted percent reads as 0, and index 3 may stand alone, since the need for levels 1 and 2
// applies to a whole library.
TEST(SkillLibrary, ReadsALevelSettingsAsset) {
  const auto settings = game::ReadMoveSkillLevelSettings(
      ContentNode::Parse(R"({"data": {"index": 3, "modifierOperator": "Add", "speed": {"basePoint": 2}}})", "t.json"),
      "Sprint");
  EXPECT_EQ(settings.assetName, "Sprint");
  EXPECT_EQ(settings.data.Index(), 3);
  EXPECT_EQ(settings.data.modifierOperator, sdk::ModifierOperator::Add);
  EXPECT_EQ(settings.data.Speed(), sdk::PercentAttribute(2, 0));
}

// moveLevels and rotateLevels are raw JSON arrays, brackets included, that are pasted into the
// template; message is the complete error text.
struct FaultCase {
  const char* name;
  const char* moveLevels;
  const char* rotateLevels;
  const char* message;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FaultCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class LibraryFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(LibraryFaults, NameFilePointerAndExpectation) {
  const std::string text =
      std::string(R"({"library": {"moveSkill": {"name": "Move"}, "rotateAroundSkill": {"name": "Rotate"},)") +
      R"("moveSkillLevels": )" + GetParam().moveLevels + R"(, "rotateAroundSkillLevels": )" + GetParam().rotateLevels +
      "}}";
  // Only ContentError is caught; an exception of another type leaves the body and GoogleTest
  // reports it as a failure. FAIL covers the case where the faulty text is accepted.
  try {
    game::ReadSkillLibrarySettings(ContentNode::Parse(text, "skills/SkillLibrary.json"), "SkillLibrary");
    FAIL() << "no error";
  } catch (const engine::ContentError& e) {
    EXPECT_STREQ(e.what(), GetParam().message);
  }
}

// Macros, because adjacent string literals are joined at compile time: "[" MOVE_1 "]" becomes one
// const char* for the table, which constants could not do.
#define MOVE_1 R"({"index": 1, "speed": {"basePoint": 6}})"
#define MOVE_2 R"({"index": 2, "speed": {"basePoint": 5}})"
// Unlike the two move macros this one is a whole list with its brackets, so it is passed as it is.
#define ROTATE_1 R"([{"index": 1, "speed": 2}])"

// Checks on single entries come before checks on the whole list: NegativeLevel also lacks levels 1
// and 2, yet the index is what gets reported. Positions in the path count from 0, so
// RepeatedLevel, with indexes 1, 2, 1, points at entry 2, the second use. StandingStill has 5 * (1
// - 100 / 100) = 0 m/s, which is not above 0.
INSTANTIATE_TEST_SUITE_P(
    Table, LibraryFaults,
    testing::Values(
        FaultCase{
            "MissingPlayerLevel", "[" MOVE_1 "]", ROTATE_1,
            "skills/SkillLibrary.json: /library/moveSkillLevels: expected move levels 1 (the runner player's) and "
            "2 (the colour runner player's)"},
        FaultCase{"RepeatedLevel", "[" MOVE_1 ", " MOVE_2 ", " MOVE_1 "]", ROTATE_1,
                  "skills/SkillLibrary.json: /library/moveSkillLevels/2/index: expected a level number not used before "
                  "in this list"},
        FaultCase{"UnknownOperator",
                  R"([{"index": 1, "modifierOperator": "Divide", "speed": {"basePoint": 6}}, )" MOVE_2 "]", ROTATE_1,
                  "skills/SkillLibrary.json: /library/moveSkillLevels/0/modifierOperator: expected \"Add\", "
                  "\"Override\" or \"Multiply\""},
        FaultCase{"StandingStill", "[" MOVE_1 R"(, {"index": 2, "speed": {"basePoint": 5, "percent": -100}}])",
                  ROTATE_1,
                  "skills/SkillLibrary.json: /library/moveSkillLevels/1/speed: expected a speed above 0 metres per "
                  "second"},
        FaultCase{"NegativeLevel", R"([{"index": -1, "speed": {"basePoint": 6}}])", ROTATE_1,
                  "skills/SkillLibrary.json: /library/moveSkillLevels/0/index: expected a level number of 0 or more"},
        FaultCase{"MisspelledField", "[" MOVE_1 ", " MOVE_2 "]", R"([{"index": 1, "sped": 2}])",
                  "skills/SkillLibrary.json: /library/rotateAroundSkillLevels/0/sped: expected no field \"sped\" here "
                  "(known fields: index, speed)"},
        FaultCase{"NoHunterLevel", "[" MOVE_1 ", " MOVE_2 "]", R"([{"index": 2, "speed": 2}])",
                  "skills/SkillLibrary.json: /library/rotateAroundSkillLevels: expected a rotate-around level 1 (the "
                  "hunter player's)"}),
    test::CaseName());

}  // namespace
