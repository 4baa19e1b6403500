#pragma once
// How a round hands its end to the game. Runner and colour runner rounds end
// in the same order (below); the hunter round, always won, keeps its own.
// Each placement names the interstitial shown at the current room index.
#include <string_view>

namespace game {

class WinpointRewards;

// Shows an interstitial at the current room index; true when one was shown.
bool ShowRoundInterstitial(std::string_view placement);

// Won: the round's win point, the interstitial, the level-win event,
// "RoundWin", then the game's Win.
void FinishWonRound(WinpointRewards& rewards, std::string_view placement);

// Lost: the interstitial, the level-lose event, the game's Lose, then
// "RoundLose" (heard over the lose panel).
void FinishLostRound(std::string_view placement);

}  // namespace game
