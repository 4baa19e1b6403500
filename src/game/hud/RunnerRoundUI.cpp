/*
 * Builds the object trees of the round's HUD canvas and of the joystick canvas, and hands
 * references to them to the caller. Each panel builder creates a full-screen rect, adds its
 * component and stores the widgets it controls in the component's fields. Creation order matters
 * twice: later siblings are drawn over earlier ones, and GameRoundPanel has index constants for
 * some children. BuildRunnerRoundUI then joins the panels where one needs another: the hide
 * button's click and the shared GO! image.
 */
#include "game/hud/RunnerRoundUI.h"

#include <stdexcept>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/ui/UIBuilder.h"

namespace game {

using namespace ui;

namespace {

constexpr int kJoystickSortOrder = 0;
constexpr int kHudSortOrder = 10;  // above the joystick, so the buttons keep their touches

// Decoration: drawn, but the touches go through to what lies below.
// A rewarded-video offer: a square button (its picture carries the colour)
// with the ad mark and a caption on a dark plate below, readable over any floor.
engine::Button& AdOffer(std::string name, engine::Transform* parent, const engine::RectLayout& layout,
                        std::string caption, std::string sprite) {
  engine::Button& button = Button(std::move(name), parent, layout, "", colors::kWhite, std::move(sprite));
  // Offsets run from the button's centre, with y downwards. For a 210 x 210 button the icon's
  // centre is at (-75, -75), over the top left corner.
  Decor("AdIcon", &button.transform(), At({-layout.sizeDelta.x / 2 + 30, -layout.sizeDelta.y / 2 + 30}, {64, 64}),
        "AdIcon");
  // For a 210-high button the centre is at 105 + 38 = 143; the plate, 58 high, spans 114 to 172
  // and so starts 9 units below the button's edge.
  Banner("Caption", &button.transform(), At({0, layout.sizeDelta.y / 2 + 38}, {250, 58}), std::move(caption),
         colors::kShade, 32);
  return button;
}

BeginCountdownPanel& BuildBeginCountdownPanel(engine::Transform& root, const GameContent& content) {
  const auto controller = content.models().FindController("BeginCountdown");
  // Looked up before the panel object is created, so a failed lookup adds no half-built panel to
  // the canvas.
  if (!controller) throw std::runtime_error("the content has no animator controller \"BeginCountdown\"");
  engine::RectTransform& rect = engine::RectTransform::Create("BeginCountdownPanel", &root, Fill());
  Banner("ReadyBanner", &rect.transform(), At({0, 330}, {820, 150}, {0.5f, 0}), "GET READY TO HIDE!", colors::kBlue,
         64);
  engine::Button& playHunter =
      AdOffer("PlayHunterButton", &rect.transform(), At({-140, 560}, {210, 210}, {1, 0}), "PLAY HUNTER", "HunterMode");
  Hidden(playHunter);

  rect.gameObject().AddComponent<engine::Animator>(controller);
  auto& panel = rect.gameObject().AddComponent<BeginCountdownPanel>();
  panel._playHunterButton = playHunter;
  return panel;
}

GameRoundPanel& BuildGamePanel(engine::Transform& root) {
  engine::RectTransform& rect = engine::RectTransform::Create("GamePanel", &root, Fill());
  engine::Transform* panel = &rect.transform();
  // Inactive before the component is added, so the fields below are filled in before the panel is
  // first shown.
  rect.gameObject().SetActive(false);
  auto& hud = rect.gameObject().AddComponent<GameRoundPanel>();

  // The tutorial's dark background takes every touch but the hide button's.
  hud._blackBackground = Hidden(Image("BlackBackground", panel, Fill(), "", colors::kShade));

  engine::Image& clock = Decor("Clock", panel, At({0, 120}, {320, 120}, {0.5f, 0}), "RoundedPanel", colors::kPanel);
  hud._clock = clock.gameObject();
  hud._clockText = Label("ClockText", &clock.transform(), Fill(), "00:30", 72);
  hud._pausedClock = Hidden(Decor("PausedClock", &clock.transform(), At({200, 0}, {90, 90}), "PausedClock"));
  // With the clock: gone when the countdown is.
  hud._stopCountdownButton =
      AdOffer("StopCountdownButton", &clock.transform(), At({-400, 440}, {210, 210}), "STOP TIMER", "StopCountdown");

  // Mirrors the stop button across the 1080-wide canvas. That one hangs on the clock, so its place
  // is the sum of two offsets: 120 + 440 = 560 down, and 540 - 400 = 140 from the left edge.
  hud._beSpecialItem =
      AdOffer("BeSpecialItem", panel, At({-140, 560}, {210, 210}, {1, 0}), "BE SPECIAL", "SpecialItem");
  Hidden(*hud._beSpecialItem);

  engine::Image& youAre =
      Decor("YouArePanel", panel, At({0, 330}, {680, 150}, {0.5f, 0}), "RoundedPanel", colors::kOrange);
  Label("YouAreTitle", &youAre.transform(), At({0, -42}, {600, 46}), "YOU ARE", 36, colors::kWhite);
  hud._youAreText = Label("YouAreText", &youAre.transform(), At({0, 22}, {640, 80}), "", 56, colors::kWhite);
  hud._youArePanel = Hidden(youAre);
  // Has the same offset as YouArePanel and the GO! image, so two of them shown together would
  // overlap.
  hud._runnerGo =
      Hidden(Banner("RunnerGo", panel, At({0, 330}, {680, 150}, {0.5f, 0}), "RUN AND HIDE!", colors::kGreen, 72));

  engine::Image& found =
      Decor("RunnerFoundInfo", panel, At({0, 520}, {560, 110}, {0.5f, 0}), "RoundedPanel", colors::kPanel);
  // Must stay the first child and FoundLabel the second: GameRoundPanel's index constants count on
  // it. The name spans -260 to 100 and the label 110 to 270, inside a plate that spans -280 to
  // 280.
  Label("Content", &found.transform(), At({-80, 0}, {360, 90}), "", 48);
  Banner("FoundLabel", &found.transform(), At({190, 0}, {160, 70}), "FOUND!", colors::kRed, 36);
  hud._runnerFoundInfo = Hidden(found);

  engine::RectTransform& messages = engine::RectTransform::Create(
      "AfterHideMessage", panel, At({0, 330}, {880, 180}, {0.5f, 0}));  // above the player
  hud._afterHideMessage = messages.gameObject();
  // Makes one result group. The group itself stays active and its three messages start hidden, so
  // showing a single message is enough. Groups and messages are addressed by position: a loss with
  // match value 70 is group 1, message 1, "ALMOST BLENDED IN!".
  const auto group = [&](std::string name, glm::vec4 color, const char*(&texts)[3]) {
    engine::RectTransform& holder = engine::RectTransform::Create(std::move(name), &messages.transform(), Fill());
    for (int i = 0; i < 3; ++i)
      Hidden(Banner("Message" + std::to_string(i), &holder.transform(), Fill(), texts[i], color, 80));
  };
  const char* won[3] = {"PERFECT DISGUISE!", "WELL HIDDEN!", "LUCKY ESCAPE!"};
  const char* lost[3] = {"SO UNLUCKY!", "ALMOST BLENDED IN!", "YOU STOOD OUT!"};
  group("RunnerWin", colors::kGreen, won);  // by match value: 100, 70 or 50, 30 or 0
  group("RunnerLose", colors::kRed, lost);

  // Last: above the dark background. The caption sits under the picture's eye.
  engine::Button& hide =
      Button("HideButton", panel, At({-190, -330}, {260, 260}, {1, 1}), "", colors::kWhite, "HideButton");
  hide.SetRole(engine::ButtonRole::Primary);
  Label("Text", &hide.transform(), At({0, 58}, {220, 80}), "HIDE", 64, colors::kWhite);
  // A child of the button, so it cannot be seen while the button is hidden. It is also hidden
  // itself, so showing the button does not bring the hand along.
  hud._handTutorialForHideButton =
      Hidden(Decor("HandTutorialForHideButton", &hide.transform(), At({-110, 120}, {150, 150}), "Hand"));
  hud._hideButton = hide;
  Hidden(hide);
  return hud;
}

TutorialPanel& BuildTutorialPanel(engine::Transform& root) {
  engine::RectTransform& rect = engine::RectTransform::Create("TutorialPanel", &root, Fill());
  rect.gameObject().SetActive(false);
  auto& tutorial = rect.gameObject().AddComponent<TutorialPanel>();

  engine::RectTransform& hand =
      engine::RectTransform::Create("HandTutorial", &rect.transform(), At({0, -300}, {600, 300}, {0.5f, 1}));
  Decor("Hand", &hand.transform(), At({0, -20}, {170, 170}), "Hand");
  // On a dark plate, as the other captions: white alone is lost on a pale floor.
  Banner("Hint", &hand.transform(), At({0, 110}, {440, 80}), "DRAG TO MOVE", colors::kShade, 44);
  // Not hidden on its own, unlike the jump hint below: the hand appears as soon as the panel is
  // activated.
  tutorial.handTutorial = hand.gameObject();

  // A clear layer over the screen: a tap anywhere closes the hint. Its card
  // sits in the lower half, clear of the banners at the top.
  engine::Button& jump = Button("JumpTutorialPanel", &rect.transform(), Fill(), "", glm::vec4(0, 0, 0, 0), "");
  jump.SetRole(engine::ButtonRole::Primary);
  engine::Image& card =
      Decor("Hint", &jump.transform(), At({0, -620}, {820, 220}, {0.5f, 1}), "RoundedPanel", colors::kPanel);
  Label("Text", &card.transform(), At({0, -25}, {760, 90}), "RUN ONTO THE SPRING TO JUMP!", 52);
  Label("TapToContinue", &card.transform(), At({0, 60}, {760, 50}), "Tap to continue", 36, colors::kInk, false);
  // The click handler holds a Ref and tests it, so a click after the panel is destroyed does
  // nothing.
  jump.onClick += [panel = engine::Ref<TutorialPanel>(tutorial)] {
    if (panel) panel->HideJumpTutorialPanel();
  };
  tutorial.jumpTutorialPanel = Hidden(jump);
  return tutorial;
}

}  // namespace

RunnerRoundUI BuildRunnerRoundUI(const GameContent& content) {
  engine::RectTransform& root = CanvasRoot("GameRoundRunnerUIScene", kHudSortOrder);
  BeginCountdownPanel& countdown = BuildBeginCountdownPanel(root.transform(), content);
  GameRoundPanel& gamePanel = BuildGamePanel(root.transform());
  TutorialPanel& tutorial = BuildTutorialPanel(root.transform());
  // The button belongs to the game panel, but the tutorial has to react to it too. The link is
  // made here, where both panels exist.
  gamePanel._hideButton->onClick += [panel = engine::Ref<TutorialPanel>(tutorial)] {
    if (panel) panel->OnTouchHideButton();
  };

  engine::Image& go =
      Banner("GoRunnerImage", &root.transform(), At({0, 330}, {600, 260}, {0.5f, 0}), "GO!", colors::kGreen, 160);
  // Both panels keep the same image: the countdown has it as its GO!, and the game panel watches
  // it to know when its own banner may appear. Created last, it is drawn above the panels.
  countdown._goRunnerImage = Hidden(go);
  gamePanel._goRunnerImage = go.gameObject();
  return {root, countdown, gamePanel, tutorial};
}

engine::Joystick& BuildJoystickCanvas() {
  engine::RectTransform& canvas = CanvasRoot("JoystickCanvas", kJoystickSortOrder);
  // Anchors count from the top, so 0.5 to 1 in y covers the lower half of the screen at full
  // width.
  engine::RectTransform& area =
      engine::RectTransform::Create("Joystick", &canvas.transform(), {.anchorMin = {0, 0.5f}, .anchorMax = {1, 1}});
  area.gameObject().AddComponent<engine::Image>("", glm::vec4(1, 1, 1, 0));  // the touch area, unseen
  // Ring and handle are Decor and take no touches, so these reach the unseen area image beneath
  // them.
  engine::Image& ring =
      Decor("Background", &area.transform(), At({0, 0}, {300, 300}), "JoystickRing", glm::vec4(1, 1, 1, 0.6f));
  engine::Image& handle = Decor("Handle", &ring.transform(), At({0, 0}, {130, 130}), "JoystickHandle");
  auto& joystick = area.gameObject().AddComponent<engine::Joystick>(engine::JoystickMode::Floating);
  joystick.SetBackground(ring.rectTransform());
  joystick.SetHandle(handle.rectTransform());
  return joystick;
}

}  // namespace game
