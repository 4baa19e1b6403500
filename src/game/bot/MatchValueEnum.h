#pragma once
// MatchValueEnum: the match values a bot aims at when it chooses where to
// hide (how well its disguise fits an area: 100 belongs there, 0 does not fit).
#include <cstdint>

namespace game {

enum class MatchValueEnum : int32_t { OneHundred = 100, Seventy = 70, Fifty = 50, Thirty = 30, Zero = 0 };

}  // namespace game
