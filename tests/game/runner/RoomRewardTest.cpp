// The runner round's side of the room rewards: at 2 win points the first
// uncollected skin is offered, at 4 the next room is activated and 4 spent.
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "game/manager/GameManager.h"
#include "game/runner/RunnerGameRoundController.h"
#include "game/scenes/GameScenes.h"
#include "support/Frames.h"
#include "support/TempStore.h"

namespace {

using game::GameManager;

// The shipped content with a second room ("Kitchen", a copy of the first) after
// the first in the play order.
struct Rewards : testing::Test {
  test::TempStore store;
  std::unique_ptr<game::GameContent> content;
  std::unique_ptr<engine::Runtime> runtime;
  game::RunnerGameRoundController* round = nullptr;
  std::vector<std::string> offered;

  void SetUp() override {
    const auto source = std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content";
    const auto copy = store.dir() / "content";
    std::filesystem::copy(source, copy, std::filesystem::copy_options::recursive);
    const auto rooms = copy / "settings" / "rooms";
    auto room = nlohmann::json::parse(std::ifstream(rooms / "HomeOffice.json"));
    room["room"]["name"] = "Kitchen";
    std::ofstream(rooms / "Kitchen.json") << room.dump(2);
    auto manifest = nlohmann::json::parse(std::ifstream(copy / "settings" / "GameResources.json"));
    manifest["AllRoomSettings"] = nlohmann::json::parse(R"([[0, "rooms/HomeOffice"], [1, "rooms/Kitchen"]])");
    manifest["sortedListRoomsSettings"] = manifest["AllRoomSettings"];
    std::ofstream(copy / "settings" / "GameResources.json") << manifest.dump(2);

    content = game::GameContent::Load(copy);
    runtime = std::make_unique<engine::Runtime>();
    game::RegisterGameScenes(*runtime, *content);
    runtime->LoadSceneNow("LobbyScene");
    Frames(1);
    GameManager::Instance().StateMachine().Fire(GameManager::Instance().LoadGameRoundTrigger(), std::string("Game"));
    Frames(5);
    round = game::RunnerGameRoundController::Peek();
    ASSERT_NE(round, nullptr);
    round->UnlockReward() += [this](sdk::AbstractItem& item) { offered.push_back(item.Name()); };
  }
  void Frames(int n) { test::Frames(n, 1.0 / 60); }
  void SetWinpoints(float n) { round->WinPointAccount().Amount.SetValue(n); }
};

TEST_F(Rewards, TwoPointsOfferTheFirstUncollectedSkinFourUnlockTheNextRoom) {
  const auto& rewards = content->resources.roomRewarsSettings->roomRewards;
  SetWinpoints(1);
  round->CheckWinpointToCollectReward();
  EXPECT_TRUE(offered.empty());

  SetWinpoints(2);
  round->CheckWinpointToCollectReward();
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0], rewards[0].rewardSettings->skin.name);
  EXPECT_FALSE(rewards[0].isCollected) << "declining leaves it uncollected";

  // Claiming it marks it collected; the next offer is the next reward.
  round->OwnSkinReward(rewards[0].rewardSettings->skin);
  EXPECT_TRUE(rewards[0].rewardSettings->skin.IsBought());
  round->CheckWinpointToCollectReward();
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_EQ(offered[1], rewards[1].rewardSettings->skin.name);

  SetWinpoints(5);
  round->CheckWinpointToCollectReward();
  EXPECT_FLOAT_EQ(round->WinPointAccount().Amount.Value(), 1) << "4 points spent";
  ASSERT_EQ(offered.size(), 3u);
  EXPECT_EQ(offered[2], "Kitchen");
  EXPECT_EQ(GameManager::Instance().NormalRoomInventory().ActivatingItem()->name, "Kitchen");
  // From the last room the play order wraps to the first.
  SetWinpoints(4);
  round->CheckWinpointToCollectReward();
  EXPECT_EQ(GameManager::Instance().NormalRoomInventory().ActivatingItem()->name, "HomeOffice");
}

}  // namespace
