#pragma once
// The colour round's screens in the 1080 x 1920 canvas, the player in the
// lower middle of the view kept clear:
//
// "GameRoundColorRunnerUIScene" (canvas, above the joystick)
//   "BeginCountdownPanel"  the three-two-one-go over the overview ("ReadyBanner")
//   "GamePanel"            "TrafficLight" (top left: dim lamps, then "Lights"
//                          with "GreenLight", "YellowLight", "RedLight"), the
//                          bars "GreenTimeBar", "YellowTimeBar", "RedTimeBar"
//                          (top centre), "ColorTime" with "ColorTimeText" (top
//                          right), "HideNearColorText" (the player's colour:
//                          "ColorOfRunnerPlayerImage", "ColorSymbol"),
//                          "YouShouldHideNear" ("YouShouldHideColor",
//                          "HideNearSymbol") and "LookHunterButton" (bottom
//                          right, held to look at the hunter, shown at red)
//   "TutorialPanel"        the tutorial's texts and hand (hidden)
//   "GoRunnerImage"
//   ("WinPanel", "LosePanel": the colour panels of game/rewards)
#include "engine/ui/RectTransform.h"
#include "game/colormode/ColorRunnerBeginCountdownPanel.h"
#include "game/colormode/ColorRunnerGameRoundPanel.h"
#include "game/colormode/ColorRunnerTutorialPanel.h"
#include "game/content/GameContent.h"

namespace game {

struct ColorRunnerRoundUI {
  engine::RectTransform& root;
  ColorRunnerBeginCountdownPanel& beginCountdownPanel;
  ColorRunnerGameRoundPanel& gamePanel;
  ColorRunnerTutorialPanel& tutorialPanel;
};

// Throws std::runtime_error when the content has no "BeginCountdown" animator.
ColorRunnerRoundUI BuildColorRunnerRoundUI(const GameContent& content);

}  // namespace game
