#pragma once
// The runner round's screens, laid out in the 1080 x 1920 canvas so that the
// player (lower middle of the view) stays in sight:
//
// "GameRoundRunnerUIScene" (canvas, drawn above the joystick)
//   "BeginCountdownPanel"  active: it plays as the scene loads ("ReadyBanner",
//                          "PlayHunterButton" at the right side)
//   "GamePanel"            hidden until the round waits for the first move:
//                          "BlackBackground", "Clock" (top centre) with "ClockText",
//                          "PausedClock" and "StopCountdownButton" (left side),
//                          "BeSpecialItem" (right side), "YouArePanel" with
//                          "YouAreText", "RunnerGo", "RunnerFoundInfo" ("Content",
//                          "FoundLabel"), "AfterHideMessage" ("RunnerWin" and
//                          "RunnerLose", three messages each), "HideButton"
//                          (bottom right) with "HandTutorialForHideButton"
//   "TutorialPanel"        hidden until the first round shows it: "HandTutorial",
//                          "JumpTutorialPanel" (tap to close)
//   "GoRunnerImage"        the countdown's go, above the panels
//   ("WinPanel", "LosePanel": added by the round scene, see game/rewards)
// "JoystickCanvas" (below the HUD): "Joystick", a floating stick over the lower half.
//
// Non-interactive graphics take no touches, so the joystick gets every touch
// of the lower half that misses a button.
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "game/content/GameContent.h"
#include "game/hud/BeginCountdownPanel.h"
#include "game/hud/GameRoundPanel.h"
#include "game/hud/TutorialPanel.h"

namespace game {

struct RunnerRoundUI {
  engine::RectTransform& root;
  BeginCountdownPanel& beginCountdownPanel;
  GameRoundPanel& gamePanel;
  TutorialPanel& tutorialPanel;
};

// Throws std::runtime_error when the content has no "BeginCountdown" animator.
RunnerRoundUI BuildRunnerRoundUI(const GameContent& content);
engine::Joystick& BuildJoystickCanvas();

}  // namespace game
