#pragma once
// DataRoundConfig: what one round of a mode looks like, as looked up by its
// round index in the mode's GameRoundSettings. Load() splits the hiders of
// each smartness class into bot runners and item runners; the round
// controllers then give each bot the smartness of its position in its group
// (positions count from 0; Noob first, then Middle, the rest Pro).
#include <cstdint>

#include "game/roundsettings/Pattern.h"
#include "game/roundsettings/RoundTypes.h"

namespace game {

struct DataRoundConfig {
  IqType iQTypeHunter = IqType::Noob;
  DifficultyType difficultyType = DifficultyType::Easy;
  int32_t numberOfBotRunners = 0;
  int32_t numberOfItemRunners = 0;
  CountByIq numberRunnerByIq;      // hiders per class, bot and item runners together
  CountByIq numberBotRunnersByIq;  // bot runners per class
  int32_t numberBotNoob = 0, numberBotMiddle = 0, numberBotPro = 0;
  int32_t numberItemNoob = 0, numberItemMiddle = 0, numberItemPro = 0;

  // Fills the six per-class counts from the two dictionaries.
  void Load();

  SmartLevel BotRunnerSmartLevel(int32_t position) const;
  SmartLevel ItemRunnerSmartLevel(int32_t position) const;
  // The computer hunter's: the SmartLevel of iQTypeHunter.
  SmartLevel HunterSmartLevel() const { return ToSmartLevel(iQTypeHunter); }
};

}  // namespace game
