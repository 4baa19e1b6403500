// The shipped content loads, and faults in it are reported precisely.
#include <fstream>

#include <gtest/gtest.h>

#include "game/content/GameContent.h"
#include "support/TempStore.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content";

TEST(GameContent, TheShippedContentLoads) {
  const auto content = game::GameContent::Load(kContent);
  const game::ResourceFields& r = content->resources;
  EXPECT_GE(r.RunnerSkinSettings.size(), 7u);
  EXPECT_GE(r.HunterSkinSettings.size(), 3u);
  EXPECT_EQ(r.DefaultRunnerSkinSettings->skin.Price.Value, 0);
  EXPECT_GE(r.listOfNames->names.size(), 30u);
  ASSERT_NE(r.RunnerRoundSetting, nullptr);
  ASSERT_NE(r.skillLibrarySettings, nullptr);
  EXPECT_EQ(r.sortedListRoomsSettings.front().second, r.DefaultRoomSettings);
  EXPECT_TRUE(game::GameContent::Validate(kContent).empty());
}

// Copies the shipped content to a temporary folder, changes one file, and
// expects the load to stop with the given message.
struct ContentFault {
  const char* file;
  const char* from;
  const char* to;
  const char* message;
};

class BrokenContent : public testing::TestWithParam<ContentFault> {};

TEST_P(BrokenContent, StopsWithFilePointerAndExpectation) {
  test::TempStore temp;
  const auto copy = temp.dir() / "content";
  std::filesystem::copy(kContent, copy, std::filesystem::copy_options::recursive);
  const auto path = copy / "settings" / GetParam().file;
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  const auto at = text.find(GetParam().from);
  ASSERT_NE(at, std::string::npos) << GetParam().from;
  text.replace(at, std::string(GetParam().from).size(), GetParam().to);
  std::ofstream(path) << text;

  try {
    game::GameContent::Load(copy);
    FAIL() << "loaded";
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
  const auto faults = game::GameContent::Validate(copy);
  ASSERT_FALSE(faults.empty());
  EXPECT_EQ(faults.front(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenContent,
    testing::Values(
        ContentFault{"skins/runner/Ninja.json", "\"Coin\"", "\"Gems\"",
                     "content/settings/skins/runner/Ninja.json: /skin/price/currency: expected a currency name such as \"Coin\""},
        ContentFault{"skins/runner/Ninja.json", "\"value\": 500", "\"value\": \"500\"",
                     "content/settings/skins/runner/Ninja.json: /skin/price/value: expected a number, found a string"},
        ContentFault{"skins/hunter/Brute.json", "\"type\": \"Hunter\"", "\"type\": \"Wizard\"",
                     "content/settings/skins/hunter/Brute.json: /skin/type: expected \"Runner\" or \"Hunter\""},
        ContentFault{"GameResources.json", "\"DefaultRunnerSkinSettings\": \"skins/runner/Classic\"",
                     "\"DefaultRunnerSkinSettings\": \"skins/runner/Classik\"",
                     "content/settings/GameResources.json: /DefaultRunnerSkinSettings: expected the name of a skin "
                     "settings asset such as \"skins/runner/Classic\""},
        ContentFault{"rewards/RoomRewards.json", "skins/runner/Pirate", "skins/runner/Parrot",
                     "content/settings/rewards/RoomRewards.json: /roomRewards/1/rewardSettings: expected the name of a "
                     "skin settings asset such as \"skins/runner/Classic\""},
        ContentFault{"names/BotNames.json", "\"Otis\"", "\"Milo\"",
                     "content/settings/names/BotNames.json: /names/2: expected a name that is not empty and not used before"},
        ContentFault{"rooms/HomeOffice.json", "\"avatar\"", "\"avatarr\"",
                     "content/settings/rooms/HomeOffice.json: /room/avatarr: expected no field \"avatarr\" here (known "
                     "fields: name, contrastFloorColor, roomModel, roomModelColorMode, avatar, rewardProcessSprite, "
                     "specialItemSprite, hunterStartPosition, hunterStartRotation, hunterGoOutRoomPosition, "
                     "runnerPlayerStartPosition, runnerPlayerWinPosition, hunterPlayerStartPosition, texturesMaterials, "
                     "lookHunterCamera, startCutSceneCamera, endCutSceneCamera, roomItems, areas, springs, matchValues, "
                     "colorLayoutSettings)"}));

}  // namespace
