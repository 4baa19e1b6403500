// The round index goes back to 1 past the mode's limit, and the wrap is stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/roundsettings/RoundIndex.h"
#include "support/CaseName.h"

namespace {

using game::RoundMode;

// The last round is the one after which the index returns to 1, and the flag tells whether the
// mode logs its steps.
struct WrapCase {
  const char* name;
  RoundMode mode;
  sdk::Currency currency;
  int32_t lastRound;
  bool logs;
};
void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.name; }

class Wrap : public testing::TestWithParam<WrapCase> {};

TEST_P(Wrap, RunsThroughTheTableAndBackTo1) {
  // Stored values outlast a single case, so they are cleared before the account is made.
  engine::Prefs::DeleteAll();
  engine::Log::SetStderr(false);
  const game::Pattern pattern;
  game::GameRoundSettings settings;
  // Only the ranges matter, so one empty pattern serves all three. The table ends at 30 for every
  // mode, yet ColorRunner wraps after 20, which shows that its limit is not simply the table's
  // end.
  settings.TableListWithIndexLabels = {{&pattern, 1, 10}, {&pattern, 11, 20}, {&pattern, 21, 30}};
  const WrapCase& c = GetParam();
  sdk::Account account(c.currency, 1);

  const auto before = engine::Log::Count();
  std::vector<float> rounds, expected;
  // Starting from 1, a last round of 30 gives 2 to 30 and then 1, which is 30 steps.
  for (int32_t round = 2; round <= c.lastRound; ++round) expected.push_back(static_cast<float>(round));
  expected.push_back(1);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    game::AdvanceRoundIndex(account, settings, c.mode);
    rounds.push_back(account.Amount.Value());
  }
  EXPECT_EQ(rounds, expected);
  EXPECT_EQ(engine::Prefs::GetFloat(account.Name()), 1);  // a restart starts again from round 1
  const auto lines = engine::Log::LinesSince(before, "ROUND INDEX: ");
  // A logging mode writes one line per step, the wrap included, so the line count equals the last
  // round.
  EXPECT_EQ(lines.size(), c.logs ? static_cast<std::size_t>(c.lastRound) : 0u);
  if (c.logs) {
    EXPECT_EQ(lines.back().text, "<size=12><color=silver>ROUND INDEX: 1</color></size>");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Wrap,
    testing::Values(WrapCase{"Runner", RoundMode::Runner, sdk::Currency::RunnerRoundIndex, 30, true},
                    WrapCase{"Hunter", RoundMode::Hunter, sdk::Currency::HunterRoundIndex, 30, false},
                    WrapCase{"ColorRunner", RoundMode::ColorRunner, sdk::Currency::ColorRunnerRoundIndex, 20, true}),
    test::CaseName());

}  // namespace
