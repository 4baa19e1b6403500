#pragma once
// The colour runner round's machine:
//
//   InitRound --WatchOverviewMap--> OverviewMap --WaitStart--> WaitingStart
//     --StartRun--> Playing (GreenLight -> YellowLight -> RedLight -> GreenLight ...)
//     --End--> End
#include <string_view>

namespace game {

enum class ColorRunnerRoundState {
  InitRound = 0,
  OverviewMap,
  WaitingStart,
  Playing,
  GreenLight,
  YellowLight,
  RedLight,
  End
};
enum class ColorRunnerRoundTrigger {
  InitRound = 0,
  WatchOverviewMap,
  WaitStart,
  StartRun,
  TurnOnGreenLight,
  TurnOnYellowLight,
  TurnOnRedLight,
  End
};

std::string_view ToString(ColorRunnerRoundState state);
std::string_view ToString(ColorRunnerRoundTrigger trigger);

}  // namespace game
