// Whole runner rounds on the shipped content, one for each pattern of the
// runner table: every bot hides in an area of its own, the hunter's list is
// drawn from the round's runners by its smartness, it deals with exactly the
// runners on that list, and the round ends won or lost by whether the player
// was on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/RunnerChildren.h"
#include "game/effects/ArrowAnimation.h"
#include "game/loading/LoadingManager.h"
#include "game/manager/GameManager.h"
#include "game/runner/RunnerGameRoundController.h"
#include "game/scenes/GameScenes.h"
#include "sdk/ads/HouseAdNetwork.h"
#include "services/constants/Constants.h"
#include "support/CaseName.h"
#include "support/Frames.h"
#include "support/TempStore.h"

namespace {

using game::BotController;
using game::GameManager;
using game::RunnerRoundState;
using game::SmartLevel;
using Runners = std::vector<engine::Ref<engine::GameObject>>;

struct RoundCase {
  const char* name;
  int roundIndex;
  int botRunners;   // running bots
  int itemRunners;  // item bots (the player fills one more place)
  SmartLevel hunter;
  bool playerHides;  // in the free area its disguise fits best, else it stays at the start
};
void PrintTo(const RoundCase& c, std::ostream* out) { *out << c.name; }

class RunnerRound : public testing::TestWithParam<RoundCase> {
 protected:
  test::TempStore store;
  std::unique_ptr<game::GameContent> content =
      game::GameContent::Load(std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content");
  engine::Runtime runtime;
  game::RunnerGameRoundController* round = nullptr;

  void SetUp() override {
    // Booted through the loading screen (for the ad manager), consent given
    // before, no ads filling.
    engine::Prefs::SetInt(game::LoadingManager::SHOW_GDPR_KEY, 1);
    sdk::HouseAdNetwork::Get().SetFills(false);
    game::RegisterGameScenes(runtime, *content);
    runtime.LoadSceneNow("LoadingScene");
    ASSERT_TRUE(RunUntil(
        [] {
          return GameManager::Peek() && GameManager::Instance().StateMachine().IsInState(sdk::GameState::LobbyHome);
        },
        10));
    GameManager& manager = GameManager::Instance();
    manager.CompleteTransformRunnerTutorial();
    manager.Wallet().RunnerRoundIndexAccount().Amount.SetValue(static_cast<float>(GetParam().roundIndex));
    manager.StateMachine().Fire(manager.LoadGameRoundTrigger(), std::string("Game"));
    ASSERT_TRUE(RunUntil([] { return game::RunnerGameRoundController::Peek() != nullptr; }, 1));
    round = game::RunnerGameRoundController::Peek();
  }

  void Frames(int n) { test::Frames(n, 1.0 / 60); }
  template <class Done>
  bool RunUntil(Done done, double seconds) {
    const double end = engine::Time::time() + seconds;
    while (!done() && engine::Time::time() < end) Frames(1);
    return done();
  }
  bool InState(RunnerRoundState state) const { return round->IsInState(state); }

  std::vector<BotController*> Bots() const {
    std::vector<BotController*> bots;
    for (const auto& bot : round->BotRunnerControllers()) bots.push_back(bot.get());
    return bots;
  }
  // The hunter's rule for its smartness: below the certain value first, at or
  // above the higher value second.
  static std::pair<int, int> Split(SmartLevel hunter) {
    switch (hunter) {
      case SmartLevel::Noob:
        return {1, 30};
      case SmartLevel::Middle:
        return {50, 50};
      case SmartLevel::Pro:
        return {100, 100};
    }
    return {0, 0};
  }
};

TEST_P(RunnerRound, BotsHideApartAndTheHunterVisitsItsListThenEndsTheRound) {
  const RoundCase& c = GetParam();
  engine::Random::InitState(static_cast<std::uint32_t>(c.roundIndex));
  ASSERT_TRUE(RunUntil([&] { return InState(RunnerRoundState::WaitingStart); }, 10));
  round->FireRunStateWhenFirstInput();
  ASSERT_TRUE(InState(RunnerRoundState::Running));

  // Running bots are named and placed in bot-list order before the item bots;
  // every bot holds an area no other bot has, taken in the room.
  const std::vector<BotController*> bots = Bots();
  ASSERT_EQ(bots.size(), static_cast<std::size_t>(c.botRunners + c.itemRunners));
  std::set<const game::Area*> areas;
  for (std::size_t i = 0; i < bots.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(bots[i]->Type(),
              i < static_cast<std::size_t>(c.botRunners) ? game::BotType::Runner : game::BotType::Item);
    ASSERT_NE(bots[i]->area, nullptr);
    EXPECT_TRUE(bots[i]->area->IsSelected);
    EXPECT_TRUE(areas.insert(bots[i]->area).second) << bots[i]->area->Name() << " chosen twice";
  }

  int bestValue = 0;
  if (c.playerHides) {
    const game::Area* best = nullptr;
    for (const game::Area& area : round->CurrentRoom().areas) {
      const int value = round->RoomController().GetMatchValue(*round->RunnerPlayer().RoomItem, area);
      if (!area.IsSelected && area.road && (!best || value > bestValue)) best = &area, bestValue = value;
    }
    ASSERT_NE(best, nullptr);
    round->Player().transform().SetPosition(best->road->back());
  }
  ASSERT_TRUE(RunUntil([&] { return InState(RunnerRoundState::HideAndSeek); }, 40)) << "the clock runs out";
  EXPECT_EQ(round->RunnerPlayer().MatchValue, bestValue);
  // The runners the hunter chooses among: the bots in bot-list order, the player last.
  const std::vector<game::HuntCandidate> candidates = round->HuntCandidates();
  ASSERT_EQ(candidates.size(), bots.size() + 1);
  for (std::size_t i = 0; i < bots.size(); ++i) {
    EXPECT_EQ(candidates[i].runner, engine::Ref<engine::GameObject>(bots[i]->gameObject()));
    EXPECT_EQ(candidates[i].matchValue, bots[i]->MatchValue);
  }
  EXPECT_EQ(candidates.back().runner, engine::Ref<engine::GameObject>(round->Player()));
  EXPECT_EQ(candidates.back().matchValue, round->RunnerPlayer().MatchValue);

  ASSERT_TRUE(RunUntil([&] { return !round->Hunter()->huntItems().empty(); }, 3)) << "the hunter comes in";
  // Meanwhile the player's arrow has come up over its disguise.
  const engine::GameObject& arrow = game::RunnerArrow(round->Player());
  const auto* floating = arrow.GetComponent<game::ArrowAnimation>();
  ASSERT_TRUE(arrow.activeSelf());
  ASSERT_NE(floating, nullptr);
  EXPECT_GT(floating->_height, 0);
  EXPECT_GE(arrow.transform().localPosition().y, floating->_height + 2 - 1e-3f);
  EXPECT_LE(arrow.transform().localPosition().y, floating->_height + 3 + 1e-3f);
  EXPECT_EQ(round->Hunter()->SmartLevel, c.hunter);
  const Runners list = round->Hunter()->huntItems();
  const auto [certain, higher] = Split(c.hunter);
  Runners first, second;
  for (const game::HuntCandidate& candidate : candidates) {
    if (candidate.matchValue < certain) first.push_back(candidate.runner);
    if (candidate.matchValue >= higher) second.push_back(candidate.runner);
  }
  const std::size_t expectedSize = first.size() >= 4 ? 4 : std::min<std::size_t>(4, first.size() + second.size());
  ASSERT_EQ(list.size(), expectedSize);
  const auto in = [](const Runners& runners, const engine::Ref<engine::GameObject>& r) {
    return std::find(runners.begin(), runners.end(), r) != runners.end();
  };
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (first.size() >= 4)
      EXPECT_TRUE(in(first, list[i])) << list[i]->name();
    else if (i < first.size())
      EXPECT_EQ(list[i], first[i]) << "the first list in round order";
    else
      EXPECT_TRUE(in(second, list[i])) << list[i]->name();
  }
  std::set<const engine::GameObject*> seen;
  for (const auto& runner : list) EXPECT_TRUE(seen.insert(runner.get()).second) << runner->name() << " listed twice";

  ASSERT_TRUE(RunUntil([&] { return InState(RunnerRoundState::End); }, 90)) << "the hunt ends the round";
  const bool playerListed = in(list, engine::Ref<engine::GameObject>(round->Player()));
  EXPECT_EQ(round->IsWinGame, !playerListed);
  // A listed running bot is found and eaten; a listed item bot is thrown and
  // stays; nobody off the list is touched.
  for (BotController* bot : bots) {
    SCOPED_TRACE(bot->gameObject().name());
    const bool listed = in(list, engine::Ref<engine::GameObject>(bot->gameObject()));
    const bool running = bot->Type() == game::BotType::Runner;
    EXPECT_EQ(bot->IsFound, listed && running);
    EXPECT_EQ(bot->gameObject().activeSelf(), !(listed && running));
    if (listed && !running) {
      ASSERT_NE(bot->GetComponent<engine::Rigidbody>(), nullptr);
      EXPECT_FALSE(bot->GetComponent<engine::Rigidbody>()->isKinematic()) << "thrown";
    }
  }
  EXPECT_EQ(round->Player().activeSelf(), !playerListed);
  ASSERT_TRUE(
      RunUntil([] { return !GameManager::Instance().StateMachine().IsInState(sdk::GameState::PlayingRunner); }, 10));
  EXPECT_TRUE(
      GameManager::Instance().StateMachine().IsInState(playerListed ? sdk::GameState::Lost : sdk::GameState::Won));
}

INSTANTIATE_TEST_SUITE_P(Patterns, RunnerRound,
                         testing::Values(RoundCase{"Early", 2, 2, 8, SmartLevel::Middle, false},
                                         RoundCase{"Middle", 12, 2, 6, SmartLevel::Middle, true},
                                         RoundCase{"Late", 27, 3, 4, SmartLevel::Pro, true},
                                         // Past every range of the table: the player alone against a Noob hunter.
                                         RoundCase{"Alone", 31, 0, 0, SmartLevel::Noob, true}),
                         test::CaseName());

}  // namespace
