// Runner mode's win panel in a real round scene, shown by the game's Win: the
// needle's sweep and the amounts it offers, the coin count-up, the plain
// payout, the reward cards and the result rows.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInput.h"
#include "game/manager/GameManager.h"
#include "game/rewards/CoinCollectEffect.h"
#include "game/rewards/CoinText.h"
#include "game/rewards/WinPanel.h"
#include "game/runner/RunnerGameRoundController.h"
#include "game/scenes/GameScenes.h"
#include "support/Frames.h"
#include "support/TempStore.h"

namespace {

using game::AbstractWinPanel;
using game::CountUpRounding;
using game::GameManager;

constexpr double kFrame = 1.0 / 60;

// Open brings the game from the lobby into a runner round with chosen balances, and Win ends that
// round and finds the panel. `round` and `panel` are plain pointers to objects of the round scene
// that the fixture does not own, so they should not be used once the game is back in the lobby.
// The content is declared before the runtime and so outlives it.
struct WinPanelFixture : testing::Test {
  test::TempStore store;
  std::unique_ptr<game::GameContent> content;
  std::unique_ptr<engine::Runtime> runtime;
  game::RunnerGameRoundController* round = nullptr;
  game::WinPanel* panel = nullptr;

  // The shipped content plus a second room, "LivingRoom", after the first in
  // the play order.
  void LoadContentWithSecondRoom() {
    const auto copy = store.dir() / "content";
    std::filesystem::copy(std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content", copy,
                          std::filesystem::copy_options::recursive);
    const auto rooms = copy / "settings" / "rooms";
    auto room = nlohmann::json::parse(std::ifstream(rooms / "HomeOffice.json"));
    room["room"]["name"] = "LivingRoom";
    room["room"]["avatar"] = "Room_LivingRoom";
    std::ofstream(rooms / "LivingRoom.json") << room.dump(2);
    auto manifest = nlohmann::json::parse(std::ifstream(copy / "settings" / "GameResources.json"));
    // The lists are replaced, not extended: only these two rooms are left in the game, with
    // LivingRoom following HomeOffice.
    manifest["AllRoomSettings"] = nlohmann::json::parse(R"([[0, "rooms/HomeOffice"], [1, "rooms/LivingRoom"]])");
    manifest["sortedListRoomsSettings"] = manifest["AllRoomSettings"];
    std::ofstream(copy / "settings" / "GameResources.json") << manifest.dump(2);
    // Open loads the shipped content only when none is set, so this has to be called before Open
    // for the copy to be used.
    content = game::GameContent::Load(copy);
  }

  // A runner round with the balances given, before it starts waiting.
  void Open(float winpoints, float coins = 0) {
    // Keeps content that a test has prepared beforehand.
    if (!content) content = game::GameContent::Load(std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content");
    runtime = std::make_unique<engine::Runtime>();
    game::RegisterGameScenes(*runtime, *content);
    runtime->LoadSceneNow("LobbyScene");
    Frames(1);
    GameManager& manager = GameManager::Instance();
    // The balances are set outright while still in the lobby, so the panel later works from
    // exactly these numbers. The plain reward is 200 + 10 per win point: 210 at one point, 240 at
    // four.
    manager.Wallet().WinpointAccount().Amount.SetValue(winpoints);
    manager.Wallet().DefaultAccount().Amount.SetValue(coins);
    manager.StateMachine().Fire(manager.LoadGameRoundTrigger(), std::string("Game"));
    Frames(5);
    round = game::RunnerGameRoundController::Peek();
    // A failed assertion leaves only this helper, not the test that called it, so the calling test
    // would carry on with a null round.
    ASSERT_NE(round, nullptr);
    // The start countdown's end would ask for the ad manager, which this game has none of.
    engine::GameObject::Find("GameRoundRunnerUIScene")
        ->transform()
        .Find("BeginCountdownPanel")
        ->gameObject()
        .SetActive(false);
  }
  // The game is won: the panel shows and has its first frame.
  void Win() {
    GameManager::Instance().StateMachine().Fire(sdk::GameTrigger::Win);
    // The panel is looked up only after the trigger, because it is Win that shows it. The frame
    // that follows lets it take its first step before a test reads it.
    panel = engine::FindObjectOfType<game::WinPanel>();
    ASSERT_NE(panel, nullptr) << "the win panel shows on Win";
    Frames(1);
  }
  void Win(float winpoints, float coins = 0) {
    Open(winpoints, coins);
    Win();
  }
  void TearDown() override {
    if (runtime) {
      EXPECT_TRUE(runtime->TakeErrors().empty());
    }
    runtime.reset();
  }

  // The frame length can be chosen because the count-up depends on it: 1/64 s is exact in binary,
  // whereas 1/60 s is not.
  void Frames(int count, double frame = kFrame) {
    for (int i = 0; i < count; ++i) runtime->RunFrame(frame);
  }
  // Adding 0.5 rounds to the nearest whole frame. 1.1 s is 66 frames, and a quotient falling just
  // below 66 would otherwise be cut to 65.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
  void Tap(const engine::Component& widget) { test::Tap(widget, kFrame); }
  std::string AdAmount() const { return AbstractWinPanel::AmountText(*panel->adsRewardButton).text(); }
  std::string PlainAmount() const { return AbstractWinPanel::AmountText(*panel->normalRewardButton).text(); }
  // The needle's turn, -180..180 degrees (90 points to the dial's left end).
  float NeedleAngle() const {
    // Euler angles are read back in 0 to 360, so a needle at the right end reads 270 and becomes
    // -90, while 90 at the left end stays as it is.
    const float z = panel->needle->localEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
  float Coins() const { return GameManager::Instance().Wallet().DefaultAccount().Amount.Value(); }
  static bool Shown(const engine::Component& component) { return component.gameObject().activeInHierarchy(); }
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object->activeInHierarchy(); }
};

TEST_F(WinPanelFixture, TheNeedleSweepsTheSectorsBothWaysAndTheAdButtonShowsEachProduct) {
  Win(1);  // plain reward 210
  // The needle's first step wrote 200 x 2 before the balance set the reward.
  struct Step {
    int sector;
    std::string amount;
  };
  // The first entry is what the panel shows before the loop: sector 0 with 400. An amount is
  // recorded only in the frame in which its sector appears.
  std::vector<Step> steps{{panel->currentRewardBonusIndex, AdAmount()}};
  std::vector<double> sweepStarts{0};
  float leftmost = NeedleAngle(), rightmost = NeedleAngle();
  for (int frame = 1; frame <= 90; ++frame) {  // 1.5 s: two sweeps and a bit
    Frames(1);
    // Positive angles lie to the left, so the largest one seen is the left end and the smallest
    // the right end.
    leftmost = std::max(leftmost, NeedleAngle());
    rightmost = std::min(rightmost, NeedleAngle());
    // Frames that stay in a sector add nothing. At a turning point the index jumps from 4 back to
    // 0, so the reversal counts as a new step even though both sectors offer the same multiple.
    if (panel->currentRewardBonusIndex == steps.back().sector) continue;
    steps.push_back({panel->currentRewardBonusIndex, AdAmount()});
    // Each return to sector 0 marks the start of a sweep, and the gaps between these times are the
    // sweep lengths checked below.
    if (steps.back().sector == 0) sweepStarts.push_back(frame * kFrame);
    // Five sectors make one sweep, so the sixth step is the first of the way back, when the needle
    // has just left the right end.
    if (steps.size() == 6) {
      EXPECT_NEAR(NeedleAngle(), -88, 3) << "the first sweep turns clockwise to the right end";
    }
  }
  std::vector<int> sectors;
  std::vector<std::string> amounts;
  for (const Step& step : steps) {
    sectors.push_back(step.sector);
    amounts.push_back(step.amount);
  }
  const std::vector<int> expectedSectors{0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0};
  // The multiples by sector are 2, 3, 5, 3 and 2. On the plain reward of 210 they give 420, 630,
  // 1050, 630 and 420; only the very first amount still comes from 200.
  const std::vector<std::string> expectedAmounts{"400", "630",  "1050", "630", "420", "420",
                                                 "630", "1050", "630",  "420", "420"};
  // The 90 frames may record more steps than are compared, so the lists are cut to the expected
  // length. Without this check, resize would instead pad a list that is too short.
  ASSERT_GE(sectors.size(), expectedSectors.size());
  sectors.resize(expectedSectors.size());
  amounts.resize(expectedAmounts.size());
  EXPECT_EQ(sectors, expectedSectors);
  EXPECT_EQ(amounts, expectedAmounts) << "the same sectors in the same order on the way back";
  ASSERT_GE(sweepStarts.size(), 3u);
  // Each step waits for whole frames, so a sweep runs a little over its 0.65 s.
  EXPECT_NEAR(sweepStarts[1] - sweepStarts[0], 0.65, 0.05);
  EXPECT_NEAR(sweepStarts[2] - sweepStarts[1], 0.65, 0.05);
  EXPECT_NEAR(leftmost, 90, 3) << "and back to the left end";
  EXPECT_NEAR(rightmost, -90, 3);

  // A tap on the ad button (no video here) stops the needle in the sector it shows.
  Tap(*panel->adsRewardButton);
  const int sector = panel->currentRewardBonusIndex;
  const std::string amount = AdAmount();
  const float angle = NeedleAngle();
  Seconds(1);
  EXPECT_EQ(panel->currentRewardBonusIndex, sector);
  EXPECT_EQ(AdAmount(), amount);
  EXPECT_FLOAT_EQ(NeedleAngle(), angle);
  // The amount left standing has to be the product for the sector left standing: in sector 2, for
  // example, 210 x 5 = 1050.
  EXPECT_EQ(amount, std::to_string(210 * panel->rewardBonusArray[static_cast<std::size_t>(sector)]));
  EXPECT_FALSE(panel->isCollectedReward) << "no video, no reward: the plain one is still there";
}

// The unrounded step is the frame time multiplied by the increase, as the third argument is 1
// throughout. 2.5 and 3.5 together pin down halves to even: rounding halves up would give 3 for
// the first, and rounding them down would give 3 for the second. Down simply drops the fraction,
// so 3.75 becomes 3.
TEST(CountUpStep, RoundsToTheNearestWithHalvesToEvenOrDown) {
  struct Case {
    float frame;
    int increase;
    CountUpRounding rounding;
    int step;
  };
  constexpr float kSixtyFourth = 1.0f / 64;  // exact in binary: the halves are exact
  for (const Case& c : {
           Case{kSixtyFourth, 160, CountUpRounding::NearestEven, 2},  // 2.5
           Case{kSixtyFourth, 224, CountUpRounding::NearestEven, 4},  // 3.5
           Case{kSixtyFourth, 96, CountUpRounding::NearestEven, 2},   // 1.5
           Case{kSixtyFourth, 200, CountUpRounding::NearestEven, 3},  // 3.125
           Case{kSixtyFourth, 240, CountUpRounding::NearestEven, 4},  // 3.75
           Case{1.0f / 60, 220, CountUpRounding::NearestEven, 4},     // 3.67
           Case{kSixtyFourth, 224, CountUpRounding::Down, 3}, Case{kSixtyFourth, 240, CountUpRounding::Down, 3},
           Case{kSixtyFourth, 20, CountUpRounding::NearestEven, 0},  // 0.3125: the count stands still
       })
    EXPECT_EQ(AbstractWinPanel::CountUpStep(c.frame, c.increase, 1, c.rounding), c.step)
        << c.increase << " over frames of " << c.frame;
}

// A stream's default format would print a million as 1e+06, and std::to_string would print 350 as
// 350.000000; neither is wanted on screen.
TEST(CoinText, ShowsTheBalanceAsAPlainNumber) {
  EXPECT_EQ(game::CoinText::Format(0), "0");
  EXPECT_EQ(game::CoinText::Format(350), "350");
  EXPECT_EQ(game::CoinText::Format(12.5f), "12.5");
  EXPECT_EQ(game::CoinText::Format(1000000), "1000000") << "never in exponent form";
}

TEST_F(WinPanelFixture, TheCountUpStepsByTheRoundedAmountAndDepositsExactlyTheReward) {
  Win(1, 50);
  constexpr double kSixtyFourth = 1.0 / 64;
  // The count-up takes its first step as soon as it is started, using the length of the frame
  // before it. A 1/64 s frame is therefore run first: after one of 1/60 s the step would be 2.67,
  // rounded to 3 instead of 2.
  Frames(1, kSixtyFourth);
  ASSERT_EQ(panel->coinText->text(), "50");
  panel->StartRoutine(panel->IncreaseMoneyAnimation(160, 1));  // 2.5 coins a frame: 2 on screen
  // Read before another frame runs, so the first value is already 52, not 50.
  std::vector<int> shown{std::stoi(panel->coinText->text())};
  for (int frame = 0; frame < 70; ++frame) {
    Frames(1, kSixtyFourth);
    shown.push_back(std::stoi(panel->coinText->text()));
  }
  std::vector<int> expected;
  // The 64 values run from 52 to 178. Rounding 2.5 down to 2 loses half a coin a frame, 32 in all,
  // so the text then jumps from 178 to the true balance of 50 + 160 = 210.
  for (int count = 52; count <= 50 + 2 * 64; count += 2) expected.push_back(count);  // 64 frames of 2
  expected.resize(shown.size(), 210);  // then the deposit shows the true balance
  EXPECT_EQ(shown, expected);
  EXPECT_FLOAT_EQ(Coins(), 210) << "deposited once, exactly";
}

TEST_F(WinPanelFixture, ThePlainRewardPaysOnceCountsUpAndReturnsToTheLobby) {
  Win(1, 50);
  Seconds(1.5);  // the bar has risen; no reward at one point
  EXPECT_EQ(PlainAmount(), "210");
  EXPECT_FALSE(Shown(panel->claimRewardPanel));
  Tap(*panel->normalRewardButton);
  Tap(*panel->normalRewardButton);
  Tap(*panel->adsRewardButton);
  EXPECT_TRUE(panel->isCollectedReward);
  EXPECT_TRUE(Shown(panel->coinCollectEffect));
  EXPECT_EQ(panel->coinCollectEffect->transform().childCount(), game::CoinCollectEffect::NUMBER_OF_COIN);

  double depositedAt = 0;
  // Runs until the game leaves Won by itself, or for 5 s at most, so a panel that never returns to
  // the lobby fails the state check below instead of hanging the test.
  for (int frame = 1; frame <= 300 && GameManager::Instance().StateMachine().State() == sdk::GameState::Won; ++frame) {
    Frames(1);
    // Zero means that no change has been seen yet. The time kept is that of the first frame in
    // which the balance differs from 50; the rising number on screen is only text and does not
    // touch it.
    if (depositedAt == 0 && Coins() != 50) depositedAt = frame * kFrame;
  }
  EXPECT_NEAR(depositedAt, 2.0, 0.1) << "the count-up runs from 1 s to 2 s after the tap";
  EXPECT_EQ(GameManager::Instance().StateMachine().State(), sdk::GameState::LobbyHome);
  EXPECT_FLOAT_EQ(Coins(), 260) << "one payout of 200 + 10 x 1";
  // More frames are run so that a late second payout from the extra taps would show in the
  // balance.
  Frames(5);
  EXPECT_FLOAT_EQ(Coins(), 260);
}

TEST_F(WinPanelFixture, TwoWinPointsOfferTheFirstUncollectedSkinOnTheRunnerCard) {
  Win(2);
  EXPECT_FALSE(Shown(panel->claimRewardPanel)) << "the bar rises first";
  Seconds(1.1);
  ASSERT_TRUE(Shown(panel->claimRewardPanel));
  const game::Skin& offered = content->resources.roomRewarsSettings->roomRewards.front().rewardSettings->skin;
  // Addresses are compared, so the panel has to point at the skin held in the loaded content and
  // not at a copy of it.
  ASSERT_EQ(panel->_currentSkinToOwn, &offered);
  EXPECT_TRUE(Shown(*panel->skinCardPicture));
  EXPECT_EQ(panel->skinCardPicture->sprite(), offered.avatar);
  EXPECT_FALSE(Shown(*panel->roomCardPicture));
  EXPECT_TRUE(Shown(*panel->roomNameText)) << "the card names the skin";
  EXPECT_EQ(panel->roomNameText->text(), offered.Name());
  EXPECT_TRUE(Shown(*panel->skinClaimButton));
  EXPECT_FALSE(Shown(*panel->roomClaimButton));
  std::vector<bool> backgrounds;
  for (engine::Transform* background : panel->cardBackgrounds->children())
    backgrounds.push_back(background->gameObject().activeSelf());
  // The whole list is compared, so the first background has to be on and the others off.
  EXPECT_EQ(backgrounds, (std::vector<bool>{true, false, false})) << offered.name << " is a runner skin";

  // The no-thanks text shows transparent, waits 2 s, then fades to 0.6 over 3 s.
  EXPECT_EQ(panel->noThanksText->color(), glm::vec4(0, 0, 0, 0));
  // The times count from the card's appearance, about 1 s after the win. At 1.8 s the text is
  // still waiting; at 3.5 s it is 1.5 s into the 3 s fade, so alpha is 0.6 x 1.5 / 3 = 0.3; at 5.5
  // s the fade is over. The tolerance of 0.03 allows for 0.15 s of fading.
  Seconds(1.8);
  EXPECT_FLOAT_EQ(panel->noThanksText->color().a, 0);
  Seconds(1.7);
  EXPECT_NEAR(panel->noThanksText->color().a, 0.3f, 0.03f);
  Seconds(2);
  EXPECT_FLOAT_EQ(panel->noThanksText->color().a, 0.6f);

  Tap(*panel->noThanksText);
  EXPECT_FALSE(Shown(panel->claimRewardPanel));
  EXPECT_FALSE(Shown(panel->cardPanel));
  EXPECT_FALSE(offered.IsBought());
}

TEST_F(WinPanelFixture, FourWinPointsUnlockTheNextRoomAndShowItsSpacedName) {
  LoadContentWithSecondRoom();
  Win(4);
  // Read before the bar has risen, while the four points are still in the balance: 200 + 10 x 4.
  // Once they are spent, the same button shows 200.
  EXPECT_EQ(PlainAmount(), "240");
  Seconds(1.1);
  EXPECT_FLOAT_EQ(round->WinPointAccount().Amount.Value(), 0) << "4 points spent";
  EXPECT_EQ(GameManager::Instance().NormalRoomInventory().ActivatingItem()->name, "LivingRoom");
  ASSERT_TRUE(Shown(panel->claimRewardPanel));
  // Only the shown text gets the space; the room's own name stays "LivingRoom", as the inventory
  // check above requires.
  EXPECT_EQ(panel->roomNameText->text(), "Living Room");
  EXPECT_TRUE(Shown(*panel->roomNameText));
  EXPECT_EQ(panel->roomCardPicture->sprite(), "Room_LivingRoom");
  EXPECT_TRUE(Shown(*panel->roomCardPicture));
  EXPECT_FALSE(Shown(*panel->skinCardPicture));
  EXPECT_TRUE(Shown(*panel->roomClaimButton));
  EXPECT_FALSE(Shown(*panel->skinClaimButton));
  EXPECT_TRUE(panel->cardBackgrounds->GetChild(AbstractWinPanel::ROOM_BACKGROUND_INDEX).gameObject().activeSelf());
  EXPECT_EQ(PlainAmount(), "200") << "recomputed from the new balance";

  Tap(*panel->roomClaimButton);  // no video here: the card closes, the room stays unlocked
  EXPECT_FALSE(Shown(panel->claimRewardPanel));
  EXPECT_EQ(GameManager::Instance().NormalRoomInventory().ActivatingItem()->name, "LivingRoom");
}

TEST_F(WinPanelFixture, TheResultRowsListTheRunningBotsAndHideTheRest) {
  // The round is opened and won in separate steps, because a bot has to be marked as found before
  // Win fills the rows.
  Open(0);
  std::vector<game::BotController*> running;
  for (const auto& bot : round->BotRunnerControllers())
    if (bot->Type() == game::BotType::Runner) running.push_back(bot.get());
  // The bots' order matters, since the checks below expect the first one in row 1 and the second
  // in row 2. The assertion also guards the two index accesses.
  ASSERT_EQ(running.size(), 2u) << "the first round has two running bots";
  running[0]->IsFound = true;
  Win();

  engine::Transform& rows = *panel->runnerResults;
  ASSERT_GE(rows.childCount(), 3);
  // Row 0 belongs to the player, so bot i is in row i + 1. In a row, child 0 holds two marks, of
  // which the first is on for a found bot, and child 1 holds the name.
  engine::Transform& row = rows.GetChild(1);
  EXPECT_TRUE(row.gameObject().activeSelf());
  EXPECT_TRUE(row.GetChild(0).GetChild(0).gameObject().activeSelf()) << "found";
  EXPECT_FALSE(row.GetChild(0).GetChild(1).gameObject().activeSelf());
  EXPECT_EQ(row.GetChild(1).gameObject().GetComponent<engine::Text>()->text(), running[0]->Name);
  engine::Transform& safe = rows.GetChild(2);
  EXPECT_TRUE(safe.gameObject().activeSelf());
  EXPECT_FALSE(safe.GetChild(0).GetChild(0).gameObject().activeSelf()) << "not found";
  EXPECT_EQ(safe.GetChild(1).gameObject().GetComponent<engine::Text>()->text(), running[1]->Name);
  // With two running bots, the rows from 3 on have nobody to list and have to be off.
  for (int r = 3; r < rows.childCount(); ++r) EXPECT_FALSE(rows.GetChild(r).gameObject().activeSelf()) << "row " << r;
  EXPECT_EQ(rows.GetChild(0).GetChild(1).gameObject().GetComponent<engine::Text>()->text(), "YOU");
}

}  // namespace
