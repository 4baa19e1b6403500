/*
 * Turns round states and triggers into their names by using the enum's number as an index, so each
 * table must keep the order of its enumerators. A value outside the table makes at() throw
 * std::out_of_range.
 */
#include "game/hunterround/HunterRound.h"

#include <array>

namespace game {

std::string_view ToString(HunterRoundState state) {
  static constexpr std::array<std::string_view, 5> kNames{"InitRound", "CountingDown", "ReadyToStart", "Seeking",
                                                          "End"};
  return kNames.at(static_cast<std::size_t>(state));
}

std::string_view ToString(HunterRoundTrigger trigger) {
  static constexpr std::array<std::string_view, 5> kNames{"InitRound", "CountDown", "ReadyToStart", "Seek", "End"};
  return kNames.at(static_cast<std::size_t>(trigger));
}

}  // namespace game
