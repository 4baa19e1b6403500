/*
 * Turns round states and triggers into names by using the enum value as an index into a table.
 * Each table must keep its enum's order, so a new value needs its name at the same position in the
 * matching table.
 */
#include "game/colormode/ColorRunnerRound.h"

#include <array>

namespace game {

std::string_view ToString(ColorRunnerRoundState state) {
  static constexpr std::array<std::string_view, 8> kNames = {"InitRound",  "OverviewMap", "WaitingStart", "Playing",
                                                             "GreenLight", "YellowLight", "RedLight",     "End"};
  return kNames[static_cast<std::size_t>(state)];
}

std::string_view ToString(ColorRunnerRoundTrigger trigger) {
  static constexpr std::array<std::string_view, 8> kNames = {
      "InitRound",        "WatchOverviewMap",  "WaitStart",      "StartRun",
      "TurnOnGreenLight", "TurnOnYellowLight", "TurnOnRedLight", "End"};
  return kNames[static_cast<std::size_t>(trigger)];
}

}  // namespace game
