#pragma once
// The runner round's states and triggers.
#include <string_view>

namespace game {

enum class RunnerRoundState { InitRound = 0, WaitingStart = 1, Running = 2, HideAndSeek = 3, End = 4 };
enum class RunnerRoundTrigger { InitRound = 0, WaitStart = 1, StartRun = 2, StartHideAndSeek = 3, End = 4 };

std::string_view ToString(RunnerRoundState state);
std::string_view ToString(RunnerRoundTrigger trigger);

}  // namespace game
