/*
 * Splits a round's hiders by smartness class into bot and item runners, then turns a position
 * within either group into a SmartLevel; the position lookups read what Load() stored.
 */
#include "game/roundsettings/DataRoundConfig.h"

namespace game {
namespace {

// A class absent from the map counts as 0, so a default config loads cleanly.
int32_t CountOf(const CountByIq& counts, IqType type) {
  const auto entry = counts.find(type);
  return entry == counts.end() ? 0 : entry->second;
}

SmartLevel SmartLevelAt(int32_t position, int32_t noobs, int32_t middles) {
  if (position < noobs) return SmartLevel::Noob;
  if (position < noobs + middles) return SmartLevel::Middle;
  return SmartLevel::Pro;
}

}  // namespace

void DataRoundConfig::Load() {
  numberBotNoob = CountOf(numberBotRunnersByIq, IqType::Noob);
  numberBotMiddle = CountOf(numberBotRunnersByIq, IqType::Middle);
  numberBotPro = CountOf(numberBotRunnersByIq, IqType::Pro);
  // Item runners are what the bots leave: 5 Noob hiders with 2 Noob bots give 3 Noob item runners.
  numberItemNoob = CountOf(numberRunnerByIq, IqType::Noob) - numberBotNoob;
  numberItemMiddle = CountOf(numberRunnerByIq, IqType::Middle) - numberBotMiddle;
  numberItemPro = CountOf(numberRunnerByIq, IqType::Pro) - numberBotPro;
}

SmartLevel DataRoundConfig::BotRunnerSmartLevel(int32_t position) const {
  return SmartLevelAt(position, numberBotNoob, numberBotMiddle);
}

SmartLevel DataRoundConfig::ItemRunnerSmartLevel(int32_t position) const {
  return SmartLevelAt(position, numberItemNoob, numberItemMiddle);
}

}  // namespace game
