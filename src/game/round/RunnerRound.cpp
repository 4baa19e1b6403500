/*
 * Turns the runner round's states and triggers into text by using the enum value as an index into
 * a name table.
 */
#include "game/round/RunnerRound.h"

#include <array>

namespace game {

std::string_view ToString(RunnerRoundState state) {
  // Names must stay in the enum's numeric order; at() throws for a value past the last entry.
  static constexpr std::array<std::string_view, 5> kNames{"InitRound", "WaitingStart", "Running", "HideAndSeek", "End"};
  return kNames.at(static_cast<std::size_t>(state));
}

std::string_view ToString(RunnerRoundTrigger trigger) {
  static constexpr std::array<std::string_view, 5> kNames{"InitRound", "WaitStart", "StartRun", "StartHideAndSeek",
                                                          "End"};
  return kNames.at(static_cast<std::size_t>(trigger));
}

}  // namespace game
