#pragma once
// The hunter round's states and triggers.
#include <string_view>

namespace game {

enum class HunterRoundState { InitRound = 0, CountingDown = 1, ReadyToStart = 2, Seeking = 3, End = 4 };
enum class HunterRoundTrigger { InitRound = 0, CountDown = 1, ReadyToStart = 2, Seek = 3, End = 4 };

std::string_view ToString(HunterRoundState state);
std::string_view ToString(HunterRoundTrigger trigger);

}  // namespace game
