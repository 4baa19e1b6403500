// The authored round tables and patterns, and the message each authoring
// fault gives.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/roundsettings/RoundIndex.h"
#include "support/CaseName.h"

namespace {

using engine::ContentNode;

// Resolves "patterns/<Name>" to content/settings/patterns/<Name>.json, reading each once.
class StarterPatterns {
 public:
  // The returned pointer belongs to this object and stays good while later patterns are read,
  // since the map holds each pattern behind its own unique_ptr. Settings built with these pointers
  // must not outlive it.
  const game::Pattern* Find(const ContentNode& ref) {
    const std::string name = ref.String();
    // Indexing the map adds an empty slot for a new name, and an empty slot means not read yet. If
    // reading throws, the slot stays empty and the next call tries again.
    auto& pattern = patterns[name];
    if (!pattern) {
      const std::string file = "settings/" + name + ".json";
      // The pattern's own name is the part after the last slash: "patterns/RunnerEarly" gives
      // "RunnerEarly". Without a slash, rfind returns npos, adding 1 wraps it to 0, and the whole
      // name is used.
      pattern = std::make_unique<game::Pattern>(game::ReadPattern(
          ContentNode::LoadFile(HIDEAWAY_CONTENT_DIR "/" + file, "content/" + file), name.substr(name.rfind('/') + 1)));
    }
    return pattern.get();
  }

 private:
  std::map<std::string, std::unique_ptr<game::Pattern>> patterns;
};

// Adds the counts of all classes; a list with no entries gives 0, so a round without counts cannot
// match a positive total.
int32_t Sum(const game::CountByIq& counts) {
  int32_t sum = 0;
  for (const auto& [type, count] : counts) sum += count;
  return sum;
}

// The file name serves twice, as the end of the path and as the name given to the settings, and
// the mode decides how far the cycle runs.
struct TableCase {
  const char* file;
  game::RoundMode mode;
};
void PrintTo(const TableCase& c, std::ostream* out) { *out << c.file; }

class StarterTables : public testing::TestWithParam<TableCase> {};

// Every round of a cycle has its pattern, its counts add up, and it needs no
// more than a first room holds (16 normal items and 16 hiding areas, one per
// hider) and no more bot runners than stand around the player at the start.
TEST_P(StarterTables, EveryRoundOfACycleIsPlayable) {
  // Declared ahead of the settings so that it is destroyed after them, as they point into the
  // patterns it owns.
  StarterPatterns patterns;
  const std::string file = std::string("settings/rounds/") + GetParam().file;
  const game::GameRoundSettings settings =
      game::ReadGameRoundSettings(ContentNode::LoadFile(HIDEAWAY_CONTENT_DIR "/" + file, "content/" + file),
                                  GetParam().file, [&](const ContentNode& ref) { return patterns.Find(ref); });
  engine::Log::SetStderr(false);
  // The limit depends on the mode as well as the table, so rounds that the mode never reaches are
  // not checked.
  const int32_t limit = game::RoundIndexLimit(settings, GetParam().mode);
  // Stops the test on a short cycle; with a limit of 0 the loop would check nothing and pass.
  ASSERT_GE(limit, 10);
  for (int32_t round = 1; round <= limit; ++round) {
    // Adds the round number to every failure inside the loop, which would otherwise not tell which
    // round broke.
    SCOPED_TRACE("round " + std::to_string(round));
    game::DataRoundConfig config = settings.GetRoundConfigData(round);
    config.Load();
    const int32_t hiders = config.numberOfBotRunners + config.numberOfItemRunners;
    EXPECT_GE(config.numberOfBotRunners, 1);
    EXPECT_LE(config.numberOfBotRunners, 4);
    EXPECT_LE(hiders, 16);
    // This list counts all hiders, bots included, and the next one only the bots. A round that no
    // difficulty range covers has no counts, so its sum of 0 fails here against at least one bot.
    EXPECT_EQ(Sum(config.numberRunnerByIq), hiders);
    EXPECT_EQ(Sum(config.numberBotRunnersByIq), config.numberOfBotRunners);
    // In this mode every hider is a bot runner, so the two sums above must be equal.
    if (GetParam().mode == game::RoundMode::ColorRunner) {
      EXPECT_EQ(config.numberOfItemRunners, 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, StarterTables,
                         testing::Values(TableCase{"RunnerRoundSettings.json", game::RoundMode::Runner},
                                         TableCase{"HunterRoundSettings.json", game::RoundMode::Hunter},
                                         TableCase{"ColorRunnerRoundSettings.json", game::RoundMode::ColorRunner}));

// The numbers agree with each other: 2 Noob and 1 Middle make the 3 hiders, and 1 Noob and 1
// Middle make the 2 bots. Each fault case changes one value, so the file has to be valid before
// that, or another message could come first.
constexpr const char* kValidPattern = R"({
  "AmountOfItems": 3, "AmountOfRunners": 2,
  "DifficultByRounds": [{"fromRoundToRound": [1, 10], "difficultyType": "Easy"}],
  "IqHunterByRounds": [{"fromRoundToRound": [1, 10], "iQType": "Noob"}],
  "DifficultyForRoundList": {"Easy": {"numberRunnerByIq": {"Noob": 2, "Middle": 1}}},
  "ActualRunnerList": {"Easy": {"numberActualRunnerByIq": {"Noob": 1, "Middle": 1}}}})";
constexpr const char* kValidTable =
    R"({"TableListWithIndexLabels": [{"pattern": "patterns/P", "FromRound": 1, "ToRound": 10}]})";

// The value is JSON text and not a plain string, so a replacement string carries its own quotes,
// as in R"("Hard")", while a number or an array is written bare.
struct FaultCase {
  const char* name;
  bool table;           // the fault is in the round table, else in the pattern
  const char* pointer;  // the value replaced in the valid file...
  const char* value;    // ...by this JSON
  const char* message;
};
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class Faults : public testing::TestWithParam<FaultCase> {};

TEST_P(Faults, NameFilePointerAndExpectation) {
  const FaultCase& c = GetParam();
  nlohmann::json file = nlohmann::json::parse(c.table ? kValidTable : kValidPattern);
  // Indexing by pointer replaces a value that exists and adds one that doesn't. The UnknownClass
  // case relies on the second: it puts a new "Genius" field beside Noob and Middle.
  file[nlohmann::json::json_pointer(c.pointer)] = nlohmann::json::parse(c.value);
  // An empty pattern is enough, because the table cases need only an address to hand back for
  // "patterns/P".
  const game::Pattern pattern;
  try {
    if (c.table) {
      game::ReadGameRoundSettings(ContentNode::Parse(file.dump(), "rounds/T.json"), "T", [&](const ContentNode& ref) {
        // The node knows its file and place, so the resolver supplies only the expectation, and
        // Fail builds the full message and throws it as a ContentError.
        if (ref.String() != "patterns/P") ref.Fail("the name of a pattern such as \"patterns/RunnerEarly\"");
        return &pattern;
      });
    } else {
      game::ReadPattern(ContentNode::Parse(file.dump(), "patterns/P.json"), "P");
    }
    // Reached only when the reader accepted the faulty file. FAIL records the failure and returns,
    // so the catch below doesn't swallow it.
    FAIL() << "no error";
  } catch (const engine::ContentError& e) {
    // Compares the whole text, so a change to the wording, the file label or the pointer fails the
    // case.
    EXPECT_STREQ(e.what(), c.message);
  }
}

// Some values are well formed and fail only against the rest of the file: 4 bots exceed 3 hiders,
// 2 Middle bots exceed 1 Middle hider, "Hard" is a known difficulty with no counts in this
// pattern, and a ToRound of 0 comes before the FromRound of 1.
INSTANTIATE_TEST_SUITE_P(
    Table, Faults,
    testing::Values(
        FaultCase{"MoreBotsThanHiders", false, "/AmountOfRunners", "4",
                  "patterns/P.json: /AmountOfRunners: expected at most AmountOfItems (3) bot runners"},
        FaultCase{"MoreBotsThanHidersOfAClass", false, "/ActualRunnerList/Easy/numberActualRunnerByIq/Middle", "2",
                  "patterns/P.json: /ActualRunnerList/Easy/numberActualRunnerByIq/Middle: expected at most 1 (the "
                  "Middle hiders of Easy in DifficultyForRoundList)"},
        FaultCase{"UnconfiguredDifficulty", false, "/DifficultByRounds/0/difficultyType", R"("Hard")",
                  "patterns/P.json: /DifficultByRounds/0/difficultyType: expected a difficulty configured in both "
                  "DifficultyForRoundList and ActualRunnerList"},
        FaultCase{"UnknownDifficulty", false, "/IqHunterByRounds/0/iQType", R"("Genius")",
                  "patterns/P.json: /IqHunterByRounds/0/iQType: expected \"Noob\", \"Middle\" or \"Pro\""},
        FaultCase{"UnknownClass", false, "/DifficultyForRoundList/Easy/numberRunnerByIq/Genius", "1",
                  "patterns/P.json: /DifficultyForRoundList/Easy/numberRunnerByIq/Genius: expected no field "
                  "\"Genius\" here (known fields: Noob, Middle, Pro)"},
        FaultCase{"BackwardRange", false, "/DifficultByRounds/0/fromRoundToRound", "[5, 2]",
                  "patterns/P.json: /DifficultByRounds/0/fromRoundToRound: expected a first round no later than the "
                  "last"},
        FaultCase{"ShortRange", false, "/IqHunterByRounds/0/fromRoundToRound", "[5]",
                  "patterns/P.json: /IqHunterByRounds/0/fromRoundToRound: expected [first round, last round]"},
        FaultCase{"NegativeCount", false, "/DifficultyForRoundList/Easy/numberRunnerByIq/Noob", "-2",
                  "patterns/P.json: /DifficultyForRoundList/Easy/numberRunnerByIq/Noob: expected a count of 0 or "
                  "more"},
        FaultCase{"UnknownPattern", true, "/TableListWithIndexLabels/0/pattern", R"("patterns/Q")",
                  "rounds/T.json: /TableListWithIndexLabels/0/pattern: expected the name of a pattern such as "
                  "\"patterns/RunnerEarly\""},
        FaultCase{"BackwardEntry", true, "/TableListWithIndexLabels/0/ToRound", "0",
                  "rounds/T.json: /TableListWithIndexLabels/0/ToRound: expected a last round no earlier than "
                  "FromRound"},
        FaultCase{"EmptyTable", true, "/TableListWithIndexLabels", "[]",
                  "rounds/T.json: /TableListWithIndexLabels: expected at least one round range"}),
    test::CaseName());

}  // namespace
