#pragma once
// GameRoundSettings: one mode's table of round ranges, each played with a
// pattern (content/settings/rounds/<Mode>RoundSettings.json). A round index
// finds the first entry whose range holds it; an index outside every range
// gives the default config: no bots, Easy, a Noob hunter.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/ContentNode.h"
#include "game/roundsettings/DataRoundConfig.h"
#include "game/roundsettings/Pattern.h"

namespace game {

struct CustomRoundSettings {
  const Pattern* pattern = nullptr;  // owned by the content, lives for the whole run
  int32_t FromRound = 0;
  int32_t ToRound = 0;
};

class GameRoundSettings {
 public:
  std::string assetName;
  std::vector<CustomRoundSettings> TableListWithIndexLabels;

  // The config of the round, before Load(). Inside the pattern, the last
  // difficulty range and the last hunter range holding the index win; the
  // hunter's class is logged as "Iq" + its name.
  DataRoundConfig GetRoundConfigData(int32_t roundIndex) const;
};

// Reads {"TableListWithIndexLabels": [{"pattern": "patterns/<Name>", "FromRound": 1, "ToRound": 10}, ...]}
// with at least one entry; findPattern resolves a pattern reference or fails
// on the node.
GameRoundSettings ReadGameRoundSettings(const engine::ContentNode& node, std::string assetName,
                                        const std::function<const Pattern*(const engine::ContentNode&)>& findPattern);

}  // namespace game
