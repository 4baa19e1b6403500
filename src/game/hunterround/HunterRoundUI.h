#pragma once
// The hunter round's screens in the 1080 x 1920 canvas, around the cross-hair
// at the centre of the view:
//
// "GameRoundHunterUIScene" (canvas, drawn above the joystick)
//   "BeginCountdownPanel"  active: it plays as the scene loads ("CountdownImage",
//                          "HuntImage")
//   "GamePanel"            hidden until the round is ready: "CrossHair" (centre),
//                          "TargetBar" (top; "Target1"... each "Alive", "Caught"),
//                          "SubstractCoinsPanel" ("CoinImage", "Text"),
//                          "FindOneText", "RoundOverText", "UnmaskButton"
//                          (bottom right, the screen's primary button)
//   "TutorialPanel"        hidden until the countdown ends: "HandTutorial",
//                          "FindRunnerText"
//   ("WinPanel": added by the round scene, see game/rewards)
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/GameContent.h"
#include "game/hunterround/HunterCountDownPanel.h"
#include "game/hunterround/HunterGameRoundPanel.h"
#include "game/hunterround/HunterTutorialPanel.h"

namespace game {

struct HunterRoundUI {
  engine::RectTransform& root;
  HunterCountDownPanel& countDownPanel;
  HunterGameRoundPanel& gamePanel;
  HunterTutorialPanel& tutorialPanel;
  engine::Image& crossHair;
};

// The cross-hair's pictures.
inline constexpr const char* TARGET_SPRITE = "CrossHairTarget";
inline constexpr const char* NON_TARGET_SPRITE = "CrossHair";

// targetIcons: one per runner the round tables ever hide. Throws
// std::runtime_error when the content has no "HunterCountDown" animator.
HunterRoundUI BuildHunterRoundUI(const GameContent& content, int targetIcons);

}  // namespace game
