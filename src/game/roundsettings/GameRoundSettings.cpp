/*
 * Looks up what a mode plays in a given round and reads the table behind that lookup. The first
 * table entry holding the index supplies the pattern, whose own round ranges then choose the
 * difficulty counts and the hunter's class. The result still needs DataRoundConfig::Load() for its
 * per-class counts.
 */
#include "game/roundsettings/GameRoundSettings.h"

#include "engine/core/Log.h"

namespace game {

DataRoundConfig GameRoundSettings::GetRoundConfigData(int32_t roundIndex) const {
  DataRoundConfig config;
  const Pattern* pattern = nullptr;
  for (const CustomRoundSettings& entry : TableListWithIndexLabels)
    if (Contains({entry.FromRound, entry.ToRound}, roundIndex)) {
      pattern = entry.pattern;
      break;
    }
  if (!pattern) return config;

  config.numberOfBotRunners = pattern->AmountOfRunners;
  // AmountOfItems counts all hiders, so 6 items with 3 runners leave 3 item runners.
  config.numberOfItemRunners = pattern->AmountOfItems - pattern->AmountOfRunners;
  // There is no break here, so with ranges 1-5 Easy and 5-10 Hard, round 5 ends up Hard.
  for (const DifficultByRound& byRound : pattern->DifficultByRounds) {
    if (!Contains(byRound.fromRoundToRound, roundIndex)) continue;
    config.difficultyType = byRound.difficultyType;
    // ReadPattern rejects a range whose difficulty is missing from either map, so at() finds the
    // key for patterns read that way.
    config.numberRunnerByIq = pattern->DifficultyForRoundList.at(byRound.difficultyType).numberRunnerByIq;
    config.numberBotRunnersByIq = pattern->ActualRunnerList.at(byRound.difficultyType).numberActualRunnerByIq;
  }
  for (const IqHunterByRound& byRound : pattern->IqHunterByRounds) {
    if (!Contains(byRound.fromRoundToRound, roundIndex)) continue;
    config.iQTypeHunter = byRound.iQType;
    engine::Log::Info("Iq" + std::string(ToString(byRound.iQType)));
  }
  return config;
}

GameRoundSettings ReadGameRoundSettings(const engine::ContentNode& node, std::string assetName,
                                        const std::function<const Pattern*(const engine::ContentNode&)>& findPattern) {
  node.ExpectFields({"TableListWithIndexLabels"});
  GameRoundSettings settings;
  settings.assetName = std::move(assetName);
  const engine::ContentNode table = node["TableListWithIndexLabels"];
  for (const engine::ContentNode& element : table.Elements()) {
    element.ExpectFields({"pattern", "FromRound", "ToRound"});
    CustomRoundSettings entry{findPattern(element["pattern"]), element["FromRound"].Int(), element["ToRound"].Int()};
    // A reversed range would hold no index at all; equal ends are allowed and cover one round.
    if (entry.FromRound > entry.ToRound) element["ToRound"].Fail("a last round no earlier than FromRound");
    settings.TableListWithIndexLabels.push_back(entry);
  }
  if (settings.TableListWithIndexLabels.empty()) table.Fail("at least one round range");
  return settings;
}

}  // namespace game
