/*
 * Reads a round pattern from content and checks it while reading. ReadPattern takes the totals
 * first, then the class counts of each difficulty, and the round ranges last, because a range's
 * difficulty is looked up in the two maps filled before. A broken rule is reported through Fail on
 * the node that holds the value, with a text saying what was expected there.
 */
#include "game/roundsettings/Pattern.h"

#include "sdk/inventory/ItemHash.h"

namespace game {
namespace {

int32_t ReadCount(const engine::ContentNode& node) {
  const int32_t count = node.Int();
  if (count < 0) node.Fail("a count of 0 or more");
  return count;
}

RoundRange ReadRange(const engine::ContentNode& node) {
  // The size is settled before the two elements are indexed below.
  if (!node.IsArray() || node.json().size() != 2) node.Fail("[first round, last round]");
  const auto ends = node.Elements();
  const RoundRange range{ends[0].Int(), ends[1].Int()};
  // Equal ends are accepted: [5, 5] covers just round 5, while [6, 5] fails.
  if (range[0] > range[1]) node.Fail("a first round no later than the last");
  return range;
}

// Reads {"Noob": n, "Middle": n, "Pro": n}; absent classes count 0.
CountByIq ReadCountByIq(const engine::ContentNode& node) {
  node.ExpectFields({"Noob", "Middle", "Pro"});
  CountByIq counts;
  // Each class gets an entry even when the node leaves it out, which the at() lookups in
  // ReadPattern rely on. {"Noob": 5, "Middle": 1} gives Pro 0.
  for (IqType type : kIqTypes) {
    const auto count = node.Find(ToString(type));
    counts[type] = count ? ReadCount(*count) : 0;
  }
  return counts;
}

// Reads {"Easy": config, "Medium": config, "Hard": config}, each optional.
template <class Config>
std::map<DifficultyType, Config> ReadByDifficulty(const engine::ContentNode& node, std::string_view countsField) {
  node.ExpectFields({"Easy", "Medium", "Hard"});
  std::map<DifficultyType, Config> configs;
  for (DifficultyType type : kDifficultyTypes) {
    const auto config = node.Find(ToString(type));
    // An absent difficulty gets no map entry at all, unlike an absent class; ReadPattern uses that
    // absence to tell which difficulties are configured.
    if (!config) continue;
    config->ExpectFields({countsField});
    configs[type] = Config{ReadCountByIq((*config)[countsField])};
  }
  return configs;
}

}  // namespace

// Depends on the name alone, so renaming the asset changes the id.
int32_t Pattern::Id() const { return sdk::ItemHash("Pattern" + name); }

Pattern ReadPattern(const engine::ContentNode& node, std::string assetName) {
  node.ExpectFields({"AmountOfItems", "AmountOfRunners", "DifficultByRounds", "IqHunterByRounds",
                     "DifficultyForRoundList", "ActualRunnerList"});
  Pattern pattern;
  pattern.name = std::move(assetName);
  pattern.AmountOfItems = ReadCount(node["AmountOfItems"]);
  // ReadCount lets 0 through, so the lower limit of 1 needs its own test.
  if (pattern.AmountOfItems < 1) node["AmountOfItems"].Fail("at least 1 hider");
  pattern.AmountOfRunners = ReadCount(node["AmountOfRunners"]);
  if (pattern.AmountOfRunners > pattern.AmountOfItems)
    node["AmountOfRunners"].Fail("at most AmountOfItems (" + std::to_string(pattern.AmountOfItems) + ") bot runners");

  pattern.DifficultyForRoundList =
      ReadByDifficulty<DifficultyConfig>(node["DifficultyForRoundList"], "numberRunnerByIq");
  pattern.ActualRunnerList =
      ReadByDifficulty<ActualRunnerFromDifficultyConfig>(node["ActualRunnerList"], "numberActualRunnerByIq");
  for (const auto& [type, actual] : pattern.ActualRunnerList) {
    const auto hiders = pattern.DifficultyForRoundList.find(type);
    for (IqType iq : kIqTypes) {
      // A difficulty missing from DifficultyForRoundList allows 0 bot runners, so any positive
      // count for it fails. With 5 Noob hiders in Easy, 2 Noob bot runners pass and 6 fail.
      const int32_t most = hiders == pattern.DifficultyForRoundList.end() ? 0 : hiders->second.numberRunnerByIq.at(iq);
      // A count above the limit is at least 1, so it was really present in the content and the
      // node path built for the message exists.
      if (actual.numberActualRunnerByIq.at(iq) > most)
        node["ActualRunnerList"][ToString(type)]["numberActualRunnerByIq"][ToString(iq)].Fail(
            "at most " + std::to_string(most) + " (the " + std::string(ToString(iq)) + " hiders of " +
            std::string(ToString(type)) + " in DifficultyForRoundList)");
    }
  }

  for (const engine::ContentNode& element : node["DifficultByRounds"].Elements()) {
    element.ExpectFields({"fromRoundToRound", "difficultyType"});
    const DifficultByRound byRound{ReadRange(element["fromRoundToRound"]),
                                   ReadDifficultyType(element["difficultyType"])};
    // Both maps must hold the difficulty, since a round needs its hider counts as well as its bot
    // runner counts.
    if (!pattern.DifficultyForRoundList.contains(byRound.difficultyType) ||
        !pattern.ActualRunnerList.contains(byRound.difficultyType))
      element["difficultyType"].Fail("a difficulty configured in both DifficultyForRoundList and ActualRunnerList");
    // Content order is kept, and it matters: where ranges overlap, the later entry wins at lookup.
    // The hunter ranges below follow the same rule.
    pattern.DifficultByRounds.push_back(byRound);
  }
  for (const engine::ContentNode& element : node["IqHunterByRounds"].Elements()) {
    element.ExpectFields({"fromRoundToRound", "iQType"});
    pattern.IqHunterByRounds.push_back({ReadRange(element["fromRoundToRound"]), ReadIqType(element["iQType"])});
  }
  return pattern;
}

}  // namespace game
