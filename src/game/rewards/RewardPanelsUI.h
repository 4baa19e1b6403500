#pragma once
// The win and lose panels of runner and colour mode, built hidden under the
// round's UI root in the 1080 x 1920 canvas; the colour ones
// (ColorWinPanel, ColorLosePanel) share the runner ones' layout. The top of each
// screen holds the title, the coin counter and the runners' results; the
// lower part the rewards; the player celebrates (or is caught) in between.
//
// "WinPanel"
//   "Title" ("YOU WIN!"), "CoinCounter" ("CoinIcon", where the coins fly,
//   and "CoinText"), "RunnerResults" (rows "Player", "Bot1"... each with
//   "Icons" ("FoundIcon", "SafeIcon") and "Name"), "RewardCard" with
//   "WinPointSlider", "RewardProcessImage" (the room's progress picture), the
//   dial "RewardNeedle" (sectors x2 x3 x5 x3 x2, "Needle") and the buttons
//   "NormalRewardButton" and "AdsRewardButton" (amounts in their "Text"),
//   "CoinCollectEffect" (hidden), and the reward card "ClaimRewardPanel"
//   (hidden overlay) with "Shine" and "CardPanel": "CardBackgrounds"
//   ("RunnerCardBackground", "HunterCardBackground", "RoomCardBackground"),
//   "SkinCardPicture", "RoomCardPicture", "RoomNameText", "SkinClaimButton",
//   "RoomClaimButton" and "NoThanksText".
// "LosePanel"
//   "Title" ("CAUGHT!"), "CoinCounter", "RunnerResults", "ResultCard" with
//   "WinPointSlider", "RewardProcessImage", "HomeButton" and "TryAgainButton".
//
// The result lists have a row for the player and one for each running bot
// the round tables ever place (rows a round does not fill are hidden).
// Hunter mode's "WinPanel" is the same screen on a HunterWinPanel, its
// results one row per running bot ("Bot1"... with "CaughtIcon" and
// "SafeIcon"), no player row.
#include "engine/core/Transform.h"
#include "game/content/GameContent.h"
#include "game/rewards/ColorLosePanel.h"
#include "game/rewards/ColorWinPanel.h"
#include "game/rewards/HunterWinPanel.h"
#include "game/rewards/LosePanel.h"
#include "game/rewards/WinPanel.h"

namespace game {

WinPanel& BuildWinPanel(engine::Transform& root, const GameContent& content);
HunterWinPanel& BuildHunterWinPanel(engine::Transform& root, const GameContent& content);
LosePanel& BuildLosePanel(engine::Transform& root, const GameContent& content);
ColorWinPanel& BuildColorWinPanel(engine::Transform& root, const GameContent& content);
ColorLosePanel& BuildColorLosePanel(engine::Transform& root, const GameContent& content);

}  // namespace game
