#pragma once
// Pattern: a reusable round recipe, one settings asset each
// (content/settings/patterns/<Name>.json). A round of the pattern has
// AmountOfItems hiders, AmountOfRunners of them bot runners (bots that run
// into the room in view) and the rest item runners (room items that hide on
// their own with nobody inside; in runner mode the player takes one of their
// places). Ranges of round indexes, inclusive at both ends, give the round's
// difficulty and the hunter's smartness; each difficulty says how many hiders
// of each smartness class there are, and how many of those are bot runners.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/ContentNode.h"
#include "game/roundsettings/RoundTypes.h"
#include "sdk/inventory/AbstractItem.h"

namespace game {

// A count per smartness class; a missing class counts 0.
using CountByIq = std::map<IqType, int32_t>;

// First and last round index of a range.
using RoundRange = std::array<int32_t, 2>;
inline bool Contains(const RoundRange& range, int32_t roundIndex) {
  return range[0] <= roundIndex && roundIndex <= range[1];
}

struct DifficultByRound {
  RoundRange fromRoundToRound{};
  DifficultyType difficultyType = DifficultyType::Easy;
};

struct IqHunterByRound {
  RoundRange fromRoundToRound{};
  IqType iQType = IqType::Noob;
};

// The hiders of each class in a round of one difficulty, bot and item
// runners together.
struct DifficultyConfig {
  CountByIq numberRunnerByIq{{IqType::Pro, 0}, {IqType::Middle, 0}, {IqType::Noob, 0}};
};

// How many of a difficulty's hiders of each class are bot runners.
struct ActualRunnerFromDifficultyConfig {
  CountByIq numberActualRunnerByIq{{IqType::Pro, 0}, {IqType::Middle, 0}, {IqType::Noob, 0}};
};

class Pattern : public sdk::AbstractItem {
 public:
  int32_t AmountOfItems = 0;
  int32_t AmountOfRunners = 0;
  std::vector<DifficultByRound> DifficultByRounds;
  std::vector<IqHunterByRound> IqHunterByRounds;
  std::map<DifficultyType, DifficultyConfig> DifficultyForRoundList;
  std::map<DifficultyType, ActualRunnerFromDifficultyConfig> ActualRunnerList;

  // Hash of "Pattern" + Name.
  int32_t Id() const override;
};

// Reads a pattern; its Name is the asset's name. Checks that every difficulty
// a range names is configured, and that no class has more bot runners than
// hiders:
// {"AmountOfItems": 6, "AmountOfRunners": 3,
//  "DifficultByRounds": [{"fromRoundToRound": [1, 5], "difficultyType": "Easy"}],
//  "IqHunterByRounds": [{"fromRoundToRound": [1, 10], "iQType": "Noob"}],
//  "DifficultyForRoundList": {"Easy": {"numberRunnerByIq": {"Noob": 5, "Middle": 1}}},
//  "ActualRunnerList": {"Easy": {"numberActualRunnerByIq": {"Noob": 2, "Middle": 1}}}}
Pattern ReadPattern(const engine::ContentNode& node, std::string assetName);

}  // namespace game
