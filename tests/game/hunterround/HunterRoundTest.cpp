// Hunter rounds on the shipped content, booted through the loading screen:
// the search starts at the first swipe after the countdown, the target is
// the bot in sight and is cleared the moment the view turns away, a decoy
// unmasked is thrown away for good and costs the reward 10 coins, the round
// ends 1.5 s after the last runner is eaten, and the win pays a win point
// shared with runner mode, the next round index and the hunter win panel's
// reward.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Joystick.h"
#include "game/hunterround/HunterGameRoundController.h"
#include "game/loading/LoadingManager.h"
#include "game/manager/GameManager.h"
#include "game/rewards/HunterWinPanel.h"
#include "game/roundsettings/RoundIndex.h"
#include "game/scenes/GameScenes.h"
#include "sdk/ads/HouseAdNetwork.h"
#include "support/TempStore.h"

namespace {

using game::BotController;
using game::GameManager;
using game::HunterGameRoundController;
using game::HunterPlayerController;
using game::HunterRoundState;
using sdk::GameState;

class HunterRound : public testing::Test {
 protected:
  test::TempStore store;
  std::unique_ptr<game::GameContent> content =
      game::GameContent::Load(std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content");
  engine::Runtime runtime;
  HunterGameRoundController* round = nullptr;

  void SetUp() override {
    engine::Prefs::SetInt(game::LoadingManager::SHOW_GDPR_KEY, 1);
    sdk::HouseAdNetwork::Get().SetFills(false);
    game::RegisterGameScenes(runtime, *content);
    runtime.LoadSceneNow("LoadingScene");
    ASSERT_TRUE(
        RunUntil([] { return GameManager::Peek() && Manager().StateMachine().IsInState(GameState::LobbyHome); }, 10));
  }

  static GameManager& Manager() { return GameManager::Instance(); }

  // Loads a hunter round of that index and plays it to the moment the search
  // can start.
  void Load(int roundIndex = 1) {
    Manager().Wallet().HunterRoundIndexAccount().Amount.SetValue(static_cast<float>(roundIndex));
    Manager().StateMachine().Fire(Manager().LoadGameRoundTrigger(), std::string("HunterGame"));
    ASSERT_TRUE(RunUntil([] { return HunterGameRoundController::Peek() != nullptr; }, 1));
    round = HunterGameRoundController::Peek();
  }
  void ReachReadyToStart() {
    ASSERT_TRUE(RunUntil([this] { return round->IsInState(HunterRoundState::ReadyToStart); }, 10));
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.RunFrame(1.0 / 60);
  }
  template <class Done>
  bool RunUntil(Done done, double seconds) {
    const double end = engine::Time::time() + seconds;
    while (!done() && engine::Time::time() < end) Frames(1);
    return done();
  }
  void Seconds(double seconds) {
    const double end = engine::Time::time() + seconds;
    while (engine::Time::time() < end) Frames(1);
  }

  HunterPlayerController& Hunter() const { return round->HunterPlayer(); }
  engine::Joystick& Stick() const { return *engine::FindObjectOfType<engine::Joystick>(); }
  engine::GameObject* UnmaskButton() const {
    engine::Transform* button =
        engine::GameObject::Find("GameRoundHunterUIScene")->transform().Find("GamePanel/UnmaskButton");
    return button ? &button->gameObject() : nullptr;
  }
  // The first bot of that kind still to be dealt with.
  BotController* First(game::BotType type) const {
    for (const auto& bot : Hunter().BotControllers())
      if (bot && bot->Type() == type) return bot.get();
    return nullptr;
  }
  int IndexOf(const BotController& bot) const {
    const auto& bots = Hunter().BotControllers();
    for (std::size_t i = 0; i < bots.size(); ++i)
      if (bots[i].get() == &bot) return static_cast<int>(i);
    return -1;
  }
  // Turns the view straight at the bot, plus extraYaw degrees; the aiming
  // runs on the next physics step.
  void Look(const BotController& bot, float extraYaw = 0) {
    engine::Transform& view = Hunter().transform();
    const glm::vec3 to = bot.transform().position() - view.GetChild(1).position();
    view.SetRotation(engine::math::AngleAxis(extraYaw, engine::math::kUp) * engine::math::LookRotation(to));
    Frames(2);
  }
  // Unmasks the bot and waits until the hands have finished with it.
  void Unmask(const BotController& bot) {
    Look(bot);
    ASSERT_EQ(Hunter().TargetItem(), IndexOf(bot));
    Hunter().UnmaskItem();
    ASSERT_TRUE(Hunter().IsHandle());
    ASSERT_TRUE(RunUntil([this] { return !Hunter().IsHandle(); }, 3));
  }
  void EatEveryRunner() {
    while (BotController* runner = First(game::BotType::Runner)) Unmask(*runner);
  }
};

TEST_F(HunterRound, ASwipeDuringTheCountdownTurnsTheViewButOnlyOneAfterItStartsTheSearch) {
  Load();
  ASSERT_TRUE(RunUntil([this] { return round->IsInState(HunterRoundState::CountingDown); }, 1));
  Stick().SetAxes(1, 0);
  Frames(10);
  EXPECT_TRUE(round->IsInState(HunterRoundState::CountingDown));
  EXPECT_GT(Hunter().transform().eulerAngles().y, 1);
  Stick().SetAxes(0, 0);
  ReachReadyToStart();
  Frames(5);
  EXPECT_TRUE(round->IsInState(HunterRoundState::ReadyToStart));
  Stick().SetAxes(0, -1);
  Frames(1);
  EXPECT_TRUE(round->IsInState(HunterRoundState::Seeking));
}

TEST_F(HunterRound, TheBotInSightIsTheTargetAndTurningAwayClearsItAtOnce) {
  Load();
  ReachReadyToStart();
  BotController& runner = *First(game::BotType::Runner);
  Look(runner);
  EXPECT_EQ(Hunter().TargetItem(), IndexOf(runner));
  EXPECT_TRUE(Hunter().IsGetTargetItem.Value());
  ASSERT_NE(UnmaskButton(), nullptr);
  EXPECT_TRUE(UnmaskButton()->activeInHierarchy());

  // Eight degrees off: out of the cone on the very next step.
  engine::Transform& view = Hunter().transform();
  view.SetRotation(engine::math::AngleAxis(8, engine::math::kUp) * view.rotation());
  runtime.RunFrame(0.02);
  EXPECT_EQ(Hunter().TargetItem(), -1);
  EXPECT_FALSE(Hunter().IsGetTargetItem.Value());
  EXPECT_FALSE(UnmaskButton()->activeInHierarchy());
}

TEST_F(HunterRound, ADecoyUnmaskedIsThrownAwayForGoodCostsTenCoinsAndIsGoneFourSecondsLater) {
  Load(21);  // three decoys among seven hiders
  ReachReadyToStart();
  BotController& decoy = *First(game::BotType::Item);
  const engine::Ref<engine::GameObject> thrown(decoy.gameObject());
  const std::size_t before = Hunter().BotControllers().size();
  Unmask(decoy);
  EXPECT_EQ(round->NumberFindWrongItem, 1);
  EXPECT_EQ(Hunter().BotControllers().size(), before - 1);
  EXPECT_EQ(IndexOf(decoy), -1);
  ASSERT_TRUE(thrown);
  auto* body = thrown->GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(body->isKinematic());
  EXPECT_FLOAT_EQ(body->mass(), 2);
  Seconds(3.8);  // the throw ended the handling: four seconds from then
  EXPECT_TRUE(thrown);
  Seconds(0.3);
  EXPECT_FALSE(thrown);
  EXPECT_EQ(game::HunterWinPanel::RewardFor(round->NumberFindWrongItem), 490);
}

TEST_F(HunterRound, TheRoundEndsOneAndAHalfSecondsAfterTheLastRunnerIsEatenAndAdvancesTheIndexWithItsWrap) {
  const int limit = game::RoundIndexLimit(*Manager().Resources().HunterRoundSetting, game::RoundMode::Hunter);
  Load(limit);  // the last round of the table
  ReachReadyToStart();
  const int runners = round->NumberOfRunnerBots;
  ASSERT_GT(runners, 0);
  EatEveryRunner();
  EXPECT_EQ(Hunter().NumberRunnerCatched(), runners);
  EXPECT_NE(First(game::BotType::Item), nullptr);  // decoys are left
  Seconds(1.4);
  EXPECT_FALSE(round->IsInState(HunterRoundState::End));
  Seconds(0.2);
  EXPECT_TRUE(round->IsInState(HunterRoundState::End));
  EXPECT_TRUE(Manager().StateMachine().IsInState(GameState::Won));
  EXPECT_FLOAT_EQ(Manager().Wallet().WinpointAccount().Amount.Value(), 1);
  EXPECT_FLOAT_EQ(Manager().Wallet().HunterRoundIndexAccount().Amount.Value(), 1);
  EXPECT_FLOAT_EQ(Manager().Wallet().RunnerRoundIndexAccount().Amount.Value(), 1);
  EXPECT_TRUE(engine::Prefs::HasKey(GameManager::IsTutorialDonePrefix));
}

// A balance of 3 (two hunter wins and a runner win, say): this hunter win is
// the fourth and unlocks the next room of the shared play order.
TEST_F(HunterRound, TheWinPointIsSharedWithRunnerModeAndTheFourthUnlocksTheNextRoom) {
  Manager().Wallet().WinpointAccount().Deposit(3);
  Load();
  ReachReadyToStart();
  EatEveryRunner();
  ASSERT_TRUE(RunUntil([] { return Manager().StateMachine().IsInState(GameState::Won); }, 3));
  Seconds(2);  // the win panel's bar rises, then it checks the balance
  EXPECT_FLOAT_EQ(Manager().Wallet().WinpointAccount().Amount.Value(), 0);
  EXPECT_EQ(Manager().NormalRoomInventory().ActivatingItem()->name, "LivingRoom");
}

// At 2 win points the first room reward not yet collected, a skin, is offered
// through the hunter round's class-wide event: the win panel pops its card.
TEST_F(HunterRound, TheSecondWinPointOffersTheFirstUncollectedSkinOnTheWinPanelsCard) {
  Manager().Wallet().WinpointAccount().Deposit(1);
  Load();
  ReachReadyToStart();
  EatEveryRunner();
  ASSERT_TRUE(RunUntil([] { return Manager().StateMachine().IsInState(GameState::Won); }, 3));
  Frames(1);
  auto* panel = engine::FindObjectOfType<game::HunterWinPanel>();
  ASSERT_NE(panel, nullptr);
  Seconds(1.5);
  EXPECT_FLOAT_EQ(Manager().Wallet().WinpointAccount().Amount.Value(), 2);
  const game::RoomReward& first = Manager().Resources().roomRewarsSettings->roomRewards.front();
  ASSERT_NE(first.rewardSettings, nullptr);
  EXPECT_TRUE(panel->claimRewardPanel->activeSelf());
  EXPECT_EQ(panel->_currentSkinToOwn, &first.rewardSettings->skin);
}

TEST_F(HunterRound, WithThreeWrongItemsThePanelOffers470AndTheNeedleItsMultiplesAndPaysOnce) {
  Load(21);
  ReachReadyToStart();
  for (int i = 0; i < 3; ++i) Unmask(*First(game::BotType::Item));
  EatEveryRunner();
  ASSERT_TRUE(RunUntil([] { return Manager().StateMachine().IsInState(GameState::Won); }, 3));
  Frames(1);
  auto* panel = engine::FindObjectOfType<game::HunterWinPanel>();
  ASSERT_NE(panel, nullptr);
  Seconds(1.1);  // past the bar's rise
  EXPECT_EQ(game::AbstractWinPanel::AmountText(*panel->normalRewardButton).text(), "470");
  std::set<std::string> shown;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    shown.insert(game::AbstractWinPanel::AmountText(*panel->adsRewardButton).text());
  }
  for (const char* amount : {"940", "1410", "2350"}) EXPECT_TRUE(shown.count(amount)) << amount;

  const float coins = Manager().Wallet().DefaultAccount().Amount.Value();
  panel->normalRewardButton->onClick.Invoke();
  panel->normalRewardButton->onClick.Invoke();
  Seconds(2.5);
  EXPECT_FLOAT_EQ(Manager().Wallet().DefaultAccount().Amount.Value(), coins + 470);
  ASSERT_TRUE(RunUntil([] { return Manager().StateMachine().IsInState(GameState::LobbyHome); }, 3));
  EXPECT_FLOAT_EQ(Manager().Wallet().DefaultAccount().Amount.Value(), coins + 470);
}

// In hunter mode the game manager offers no runner-type round, and the bots
// hide in the hunter round's room.
TEST_F(HunterRound, TheGameManagerHasNoRunnerTypeRoundButTheHunterRoundsRoom) {
  Load();
  ReachReadyToStart();
  EXPECT_EQ(Manager().GameRoundController(), nullptr);
  ASSERT_NE(Manager().RoomRound(), nullptr);
  EXPECT_EQ(&Manager().RoomRound()->RoomController(), &round->RoomController());
  for (const auto& bot : round->BotRunnerControllers()) EXPECT_NE(bot->area, nullptr) << bot->Name;
}

}  // namespace
