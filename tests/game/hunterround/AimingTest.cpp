// The hunter player's rules that a played round cannot pin down exactly: the
// aiming choice over sight angles, the pitch limits of the rotate-around
// skill, and the smartness the round gives its bots by position.
#include <gtest/gtest.h>

#include <vector>

#include "game/hunterround/HunterGameRoundController.h"
#include "game/hunterround/HunterPlayerController.h"
#include "game/skills/RotateAroundSkillBehavior.h"
#include "support/CaseName.h"

namespace {

using game::HunterPlayerController;
using game::SmartLevel;

struct AimCase {
  const char* name;
  std::vector<float> angles;
  int current;
  int target;      // the choice before a target out of the cone is cleared
  float smallest;  // the angle it records
};
void PrintTo(const AimCase& c, std::ostream* out) { *out << c.name; }

class Aiming : public testing::TestWithParam<AimCase> {};

TEST_P(Aiming, TheBotClosestToTheLineOfSightWithinFiveDegreesIsTheTarget) {
  const AimCase& c = GetParam();
  float smallest = 0;
  EXPECT_EQ(
      HunterPlayerController::ChooseTarget(c.angles, HunterPlayerController::ANGLE_TO_CATCH_ITEM, c.current, smallest),
      c.target);
  EXPECT_FLOAT_EQ(smallest, c.smallest);
}

INSTANTIATE_TEST_SUITE_P(Angles, Aiming,
                         testing::Values(AimCase{"TheCloserOfTwoInTheCone", {4, 3}, -1, 1, 3},
                                         AimCase{"ATieKeepsTheEarlierBot", {20, 2.5f, 2.5f}, -1, 1, 2.5f},
                                         AimCase{"ExactlyFiveDegreesIsNotInSight", {5, 30}, -1, -1, 5},
                                         AimCase{"NoneInTheConeKeepsTheCurrentUntilCleared", {12, 9}, 1, 1, 5},
                                         AimCase{"ABetterBotTakesOverFromTheCurrent", {1, 4.9f}, 1, 0, 1},
                                         AimCase{"NoBotsLeft", {}, -1, -1, 5}),
                         test::CaseName());

struct ClampCase {
  float angle;
  float clamped;
};

TEST(RotateAround, ThePitchIsHeldBetweenFortyFiveUpAndSixtyDown) {
  using game::RotateAroundSkillBehavior;
  // Read back in [0, 360): up is above 180, down below.
  for (const ClampCase& c :
       {ClampCase{0, 0}, ClampCase{59, 59}, ClampCase{60, 60}, ClampCase{75, 60}, ClampCase{180, 60},
        ClampCase{300, 315}, ClampCase{315, 315}, ClampCase{340, 340}, ClampCase{-10, 350}, ClampCase{-50, 315}}) {
    SCOPED_TRACE(c.angle);
    EXPECT_FLOAT_EQ(RotateAroundSkillBehavior::ClampAngle(c.angle, RotateAroundSkillBehavior::MIN_Y_ROTATION,
                                                          RotateAroundSkillBehavior::MAX_Y_ROTATION),
                    c.clamped);
  }
}

TEST(HunterRoundSmartness, BotsAndItemRunnersTakeTheirClassByPositionAndTheLastItemTheDifficulty) {
  game::DataRoundConfig config;
  config.difficultyType = game::DifficultyType::Hard;
  config.numberBotRunnersByIq = {{game::IqType::Noob, 1}, {game::IqType::Middle, 1}, {game::IqType::Pro, 1}};
  config.numberRunnerByIq = {{game::IqType::Noob, 3}, {game::IqType::Middle, 1}, {game::IqType::Pro, 1}};
  config.Load();
  using Round = game::HunterGameRoundController;
  EXPECT_EQ(Round::BotRunnerSmartLevel(config, 0), SmartLevel::Noob);
  EXPECT_EQ(Round::BotRunnerSmartLevel(config, 1), SmartLevel::Middle);
  EXPECT_EQ(Round::BotRunnerSmartLevel(config, 2), SmartLevel::Pro);
  // Two noob item runners, then the rest pro; the one on the room's last item
  // (position 4 of 5 items) follows the Hard difficulty.
  EXPECT_EQ(Round::ItemRunnerSmartLevel(config, 0, 9), SmartLevel::Noob);
  EXPECT_EQ(Round::ItemRunnerSmartLevel(config, 1, 9), SmartLevel::Noob);
  EXPECT_EQ(Round::ItemRunnerSmartLevel(config, 2, 9), SmartLevel::Pro);
  config.difficultyType = game::DifficultyType::Easy;
  EXPECT_EQ(Round::ItemRunnerSmartLevel(config, 2, 3), SmartLevel::Noob);
  config.difficultyType = game::DifficultyType::Medium;
  EXPECT_EQ(Round::ItemRunnerSmartLevel(config, 2, 3), SmartLevel::Middle);
}

}  // namespace
