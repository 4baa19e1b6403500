// The soak's round check: a round that adds up passes, and each way the
// progress can go wrong is named.
#include "app/soak/Soak.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using Json = nlohmann::ordered_json;

// Builds one lobby state as JSON. The hunter and colour counters are fixed, so no two states here
// differ in them. A braced argument such as {"Classic", "Ninja"} turns into a JSON array of two
// strings.
Json Lobby(double coins, double points, double index, const char* room, Json ownedRunner = Json::array({"Classic"})) {
  return Json{{"wallet",
               {{"Coin", coins},
                {"Winpoint", points},
                {"RunnerRoundIndex", index},
                {"HunterRoundIndex", 1},
                {"ColorRunnerRoundIndex", 1},
                {"ColorWinPoint", 0}}},
              {"rooms", {{"activated", room}, {"activatedColor", nullptr}}},
              {"skins", {{"owned", {{"runner", ownedRunner}, {"hunter", Json::array()}}}}}};
}

// Sets exactly one of wins and losses to 1, as one played round would. The amounts in taken are
// the rewards collected, so a loss passes an empty list. Each record points to the first soak
// rule, so the rewards used below are judged by that rule.
RoundRecord Round(Json before, Json after, bool won, std::vector<int> taken) {
  RoundRecord round;
  round.rule = &SoakRules().front();
  round.before = std::move(before);
  round.after = std::move(after);
  (won ? round.wins : round.losses) = 1;
  round.taken = std::move(taken);
  return round;
}

// Round indexes run from 1 to this value: a round begun at 30 must end at 1, not 31.
constexpr int kLimit = 30;
const std::vector<std::string> kFree{"Classic"};

TEST(SoakCheck, RoundsThatAddUpPass) {
  // A win, a loss, the wrap after the table's last round, and a fourth win
  // point that opens the next room and pays the reward recomputed for 0.
  EXPECT_EQ(CheckRound(Round(Lobby(0, 0, 1, "HomeOffice"), Lobby(210, 1, 2, "HomeOffice"), true, {210}), kLimit, kFree),
            std::vector<std::string>{});
  // A loss leaves coins and win points as they were but still moves the round index on, here from
  // 2 to 3.
  EXPECT_EQ(CheckRound(Round(Lobby(210, 1, 2, "HomeOffice"), Lobby(210, 1, 3, "HomeOffice"), false, {}), kLimit, kFree),
            std::vector<std::string>{});
  EXPECT_EQ(CheckRound(Round(Lobby(0, 0, 30, "HomeOffice"), Lobby(0, 0, 1, "HomeOffice"), false, {}), kLimit, kFree),
            std::vector<std::string>{});
  // The reward depends on the win points held after the round: the cases use 210 with 1 point, 200
  // with 0 and 240 with 4, which fits 200 plus 10 a point.
  EXPECT_EQ(CheckRound(Round(Lobby(0, 3, 5, "HomeOffice"), Lobby(200, 0, 6, "LivingRoom"), true, {200}), kLimit, kFree),
            std::vector<std::string>{});
}

TEST(SoakCheck, EachFaultIsNamed) {
  struct Case {
    const char* what;
    RoundRecord round;
    std::string expected;  // a part of the one fault
  };
  // Each case breaks a single rule and keeps the rest consistent, since the loop accepts exactly
  // one fault. For example, "wrong reward" takes 300 and also gains 300 coins, so the coins add up
  // and just the amount is at fault.
  const std::vector<Case> cases{
      {"paid twice", Round(Lobby(0, 0, 1, "HomeOffice"), Lobby(420, 1, 2, "HomeOffice"), true, {210}),
       "coins went from 0 to 420"},
      {"paid on a loss", Round(Lobby(0, 0, 1, "HomeOffice"), Lobby(200, 0, 2, "HomeOffice"), false, {}),
       "coins went from"},
      {"index not wrapped", Round(Lobby(0, 0, 30, "HomeOffice"), Lobby(0, 0, 31, "HomeOffice"), false, {}),
       "expected 1"},
      {"room without points spent", Round(Lobby(0, 3, 5, "HomeOffice"), Lobby(240, 4, 6, "LivingRoom"), true, {240}),
       "Winpoint went from 3 to 4"},
      {"points spent, no room", Round(Lobby(0, 3, 5, "HomeOffice"), Lobby(200, 0, 6, "HomeOffice"), true, {200}),
       "expected the next room"},
      {"wrong reward", Round(Lobby(0, 0, 1, "HomeOffice"), Lobby(300, 1, 2, "HomeOffice"), true, {300}),
       "plain reward was 300"},
      {"skin not paid for",
       Round(Lobby(0, 0, 1, "HomeOffice"), Lobby(0, 0, 2, "HomeOffice", {"Classic", "Ninja"}), false, {}),
       "Ninja became owned without being paid for"},
  };
  for (const Case& c : cases) {
    const auto faults = CheckRound(c.round, kLimit, kFree);
    // Stops the test before front() could be called on an empty list; the message guards against
    // the same thing.
    ASSERT_EQ(faults.size(), 1u) << c.what << ": " << (faults.empty() ? "no fault" : faults.front());
    EXPECT_NE(faults.front().find(c.expected), std::string::npos) << c.what << ": " << faults.front();
  }
}

TEST(SoakCheck, APurchaseIsPaidAndOwnedTogether) {
  // The skin costs 500, so a correct purchase leaves 100 of these 600 coins and adds Ninja, with
  // the win point untouched.
  const Json before = Lobby(600, 1, 2, "HomeOffice");
  EXPECT_EQ(CheckPurchase(before, Lobby(100, 1, 2, "HomeOffice", {"Classic", "Ninja"}), "Ninja", 500),
            std::vector<std::string>{});
  struct Case {
    const char* what;
    Json after;
    std::string expected;  // a part of the one fault
  };
  const std::vector<Case> cases{
      {"owned, not paid", Lobby(600, 1, 2, "HomeOffice", {"Classic", "Ninja"}), "took the coins from 600 to 600"},
      {"paid, not owned", Lobby(100, 1, 2, "HomeOffice"), "the runner skins owned are Classic"},
      {"paid with win points", Lobby(100, 0, 2, "HomeOffice", {"Classic", "Ninja"}), "changed Winpoint"},
  };
  for (const Case& c : cases) {
    const auto faults = CheckPurchase(before, c.after, "Ninja", 500);
    ASSERT_EQ(faults.size(), 1u) << c.what << ": " << (faults.empty() ? "no fault" : faults.front());
    EXPECT_NE(faults.front().find(c.expected), std::string::npos) << c.what << ": " << faults.front();
  }
}

TEST(SoakCheck, ARoundWithoutAResultOrWithAnErrorFails) {
  // Apart from the error added next, this is a valid loss.
  RoundRecord round = Round(Lobby(0, 0, 1, "HomeOffice"), Lobby(0, 0, 2, "HomeOffice"), false, {});
  round.errors.push_back("boom");
  // Logged errors must come first in the list of faults, as front() is compared with the whole
  // message.
  EXPECT_EQ(CheckRound(round, kLimit, kFree).front(), "the game logged an error: boom");
  // Now neither a win nor a loss is recorded. The error is still in the record, so the new fault
  // is looked for at the back.
  round.losses = 0;
  EXPECT_NE(CheckRound(round, kLimit, kFree).back().find("expected one of them"), std::string::npos);
}

}  // namespace
}  // namespace app
