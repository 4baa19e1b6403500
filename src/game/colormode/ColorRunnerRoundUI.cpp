/*
 * Builds the colour round's canvas in code and returns references to its panels.
 * BuildColorRunnerRoundUI makes the root and calls one builder per panel; the game and tutorial
 * builders store the widgets that change later in their panel component's fields. Widgets meant
 * for certain moments are hidden as soon as they are made. Offsets count y downwards, and later
 * siblings lie over earlier ones, so the order of creation matters.
 */
#include "game/colormode/ColorRunnerRoundUI.h"

#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/ui/UIBuilder.h"

namespace game {

using namespace ui;

namespace {

constexpr int kHudSortOrder = 10;
constexpr glm::vec2 kTop{0.5f, 0};
constexpr glm::vec2 kTopLeft{0, 0};
constexpr glm::vec2 kTopRight{1, 0};

// The bar starts empty and hidden. All three bars fill the same track, so they cover one another
// and only one should be shown at a time.
engine::Image& Bar(std::string name, engine::Transform* parent, glm::vec4 color) {
  engine::Image& bar = Decor(std::move(name), parent, Fill(8), "", color);
  bar.SetType(engine::ImageType::Filled);
  bar.SetFillMethod(engine::FillMethod::Horizontal);
  bar.SetFillAmount(0);
  Hidden(bar);
  return bar;
}

ColorRunnerBeginCountdownPanel& BuildCountdown(engine::Transform& root, const GameContent& content) {
  const auto controller = content.models().FindController("BeginCountdown");
  // Checked before anything is created, so a failure leaves no half-built countdown panel; the
  // canvas root already exists by then and stays behind.
  if (!controller) throw std::runtime_error("the content has no animator controller \"BeginCountdown\"");
  engine::RectTransform& rect = engine::RectTransform::Create("BeginCountdownPanel", &root, Fill());
  Banner("ReadyBanner", &rect.transform(), At({0, 470}, {860, 150}, kTop), "REACH THE DOOR!", colors::kBlue, 64);
  rect.gameObject().AddComponent<engine::Animator>(controller);
  return rect.gameObject().AddComponent<ColorRunnerBeginCountdownPanel>();
}

ColorRunnerGameRoundPanel& BuildGamePanel(engine::Transform& root) {
  engine::RectTransform& rect = engine::RectTransform::Create("GamePanel", &root, Fill());
  engine::Transform* panel = &rect.transform();
  auto& hud = rect.gameObject().AddComponent<ColorRunnerGameRoundPanel>();

  // The traffic light: three dim lamps, the lit one on top of its own.
  engine::Image& housing =
      Decor("TrafficLight", panel, At({150, 240}, {190, 420}, kTopLeft), "RoundedPanel", colors::kInk);
  // Both arrays and both loops share the order green, yellow, red, which also becomes the child
  // order under "Lights"; reordering one means reordering all.
  const glm::vec4 lit[3] = {colors::kGreen, colors::kYellow, colors::kRed};
  const char* names[3] = {"GreenLight", "YellowLight", "RedLight"};
  // With y counted downwards the centres are 130, 0 and -130, so green sits at the bottom and red
  // at the top. Only the rgb part is scaled by 0.3; alpha is put back to 1, which keeps the dim
  // lamps opaque.
  for (int i = 0; i < 3; ++i)
    Decor(std::string("Dim") + names[i], &housing.transform(),
          At({0, 130.f - 130.f * static_cast<float>(i)}, {130, 130}), "Circle", glm::vec4(glm::vec3(lit[i]) * 0.3f, 1));
  engine::RectTransform& lights = engine::RectTransform::Create("Lights", &housing.transform(), Fill());
  // "Lights" fills the housing, so the same offsets put each lit lamp exactly over its dim one,
  // and switching a lit lamp off uncovers the dim lamp. All three are left active here.
  for (int i = 0; i < 3; ++i)
    Decor(names[i], &lights.transform(), At({0, 130.f - 130.f * static_cast<float>(i)}, {130, 130}), "Circle", lit[i]);
  hud._lights = lights.transform();

  engine::Image& track = Decor("TimeBar", panel, At({40, 90}, {520, 56}, kTop), "RoundedPanel", colors::kShade);
  hud._greenTimeBar = Bar("GreenTimeBar", &track.transform(), colors::kGreen);
  hud._yellowTimeBar = Bar("YellowTimeBar", &track.transform(), colors::kYellow);
  hud._redTimeBar = Bar("RedTimeBar", &track.transform(), colors::kRed);

  engine::Image& time =
      Decor("ColorTime", panel, At({-170, 120}, {280, 150}, kTopRight), "RoundedPanel", colors::kPanel);
  Label("Title", &time.transform(), At({0, -42}, {260, 44}), "HIDE TIME", 32, colors::kInk);
  // The starting text repeats TIME_COUNTDOWN (40) as a literal, so a change of that constant has
  // to be made here too.
  hud._colorTimeText = Label("ColorTimeText", &time.transform(), At({0, 22}, {260, 76}), "40 sec", 60);

  engine::Image& hideNear =
      Decor("HideNearColorText", panel, At({-170, 300}, {280, 170}, kTopRight), "RoundedPanel", colors::kPanel);
  Label("Title", &hideNear.transform(), At({0, -52}, {260, 44}), "YOUR COLOUR", 30, colors::kInk);
  hud._colorOfRunnerPlayerImage =
      Decor("ColorOfRunnerPlayerImage", &hideNear.transform(), At({0, 22}, {96, 96}), "Circle");
  // Same place and size as the colour disc and created after it, so the symbol lies on top of the
  // disc; it stays empty until a colour is known.
  hud._colorSymbolText = Label("ColorSymbol", &hideNear.transform(), At({0, 22}, {96, 96}), "", 56, colors::kInk);
  hud._hideNearColorText = Hidden(hideNear);

  engine::Image& hint =
      Decor("YouShouldHideNear", panel, At({0, 520}, {820, 170}, kTop), "RoundedPanel", colors::kShade);
  Label("Text", &hint.transform(), At({-70, 0}, {620, 90}), "HIDE ON YOUR COLOUR!", 56, colors::kWhite);
  hud._youShouldHideColor = Decor("YouShouldHideColor", &hint.transform(), At({320, 0}, {110, 110}), "Circle");
  hud._hideNearSymbolText = Label("HideNearSymbol", &hint.transform(), At({320, 0}, {110, 110}), "", 64, colors::kInk);
  hud._youShouldHideNear = Hidden(hint);

  engine::Button& look =
      Button("LookHunterButton", panel, At({-190, -330}, {260, 260}, {1, 1}), "", colors::kRed, "Circle");
  look.SetRole(engine::ButtonRole::Primary);
  Label("Text", &look.transform(), At({0, 0}, {220, 120}), "HOLD\nTO LOOK", 44, colors::kWhite);
  auto& hold = look.gameObject().AddComponent<HoldButtonHandler>();
  hold.SetHandlerButton(&look);
  hud._lookHunterButton = hold;
  Hidden(look);
  return hud;
}

// The card's light texts all get this one position and would overlap, so each starts hidden and
// the steps must hide one before showing the next.
engine::GameObject& TutorialText(std::string name, engine::Transform* parent, std::string text) {
  engine::Text& label = Label(std::move(name), parent, At({0, -20}, {760, 150}), std::move(text), 52);
  return Hidden(label);
}

ColorRunnerTutorialPanel& BuildTutorialPanel(engine::Transform& root) {
  engine::RectTransform& rect = engine::RectTransform::Create("TutorialPanel", &root, Fill());
  // Switched off before the component is added, so the panel does not appear while its references
  // are still being filled. Nothing in this builder switches it back on.
  rect.gameObject().SetActive(false);
  auto& tutorial = rect.gameObject().AddComponent<ColorRunnerTutorialPanel>();
  engine::Transform* panel = &rect.transform();

  // A dark layer over the screen: a tap anywhere closes the door hint.
  engine::Button& black = Button("TextTutorialPanelBlackBackground", panel, Fill(), "", colors::kShade, "");
  black.SetRole(engine::ButtonRole::Primary);
  tutorial._textTutorialPanelBlackBackground = black;
  Hidden(black);
  engine::Image& door = Decor("DoorTutorial", panel, At({0, 520}, {860, 220}, kTop), "RoundedPanel", colors::kPanel);
  Label("Text", &door.transform(), At({0, -30}, {800, 120}), "RUN TO THE DOOR TO WIN!", 56);
  Label("TapToContinue", &door.transform(), At({0, 70}, {760, 50}), "Tap to continue", 36, colors::kInk, false);
  tutorial._doorTutorial = Hidden(door);

  engine::RectTransform& hand =
      engine::RectTransform::Create("HandTutorial", panel, At({0, -300}, {600, 300}, {0.5f, 1}));
  Decor("Hand", &hand.transform(), At({0, -20}, {170, 170}), "Hand");
  Label("Hint", &hand.transform(), At({0, 110}, {600, 70}), "DRAG TO MOVE", 48, colors::kWhite);
  tutorial._handTutorial = Hidden(hand);

  tutorial._hideNearColorText = Hidden(Banner("HideNearColorText", panel, At({0, 760}, {820, 120}, kTop),
                                              "FOLLOW THE LINE TO YOUR COLOUR", colors::kRed, 44));
  // Wording and colour are fixed to red to match the tutorial's red field; a tutorial in another
  // colour would need a new banner.
  tutorial._youShouldHideColorTutorial =
      Hidden(Banner("YouShouldHideColorTutorial", panel, At({0, 520}, {820, 150}, kTop), "HIDE ON THE RED FIELDS!",
                    colors::kRed, 56));

  // The text card: a tap on it moves the tutorial on.
  engine::Button& card =
      Button("TextTutorialPanel", panel, At({0, 640}, {880, 300}, kTop), "", colors::kPanel, "RoundedPanel");
  card.SetRole(engine::ButtonRole::Primary);
  tutorial._textTutorialPanel = card;
  tutorial._greenLightTutorial = TutorialText("GreenLightTutorial", &card.transform(), "GREEN LIGHT: RUN!");
  tutorial._yellowLightTutorial =
      TutorialText("YellowLightTutorial", &card.transform(), "YELLOW LIGHT: GET ON YOUR COLOUR!");
  tutorial._redLightTutorial = TutorialText("RedLightTutorial", &card.transform(),
                                            "RED LIGHT: FREEZE! THE HUNTER SEES\nWHO IS NOT ON THEIR COLOUR");
  tutorial._tapToContinueText = Hidden(
      Label("TapToContinue", &card.transform(), At({0, 100}, {760, 50}), "Tap to continue", 36, colors::kInk, false));
  // The card and the texts inside it are hidden separately, so a step has to activate both the
  // card and its text before anything can be read.
  Hidden(card);
  // TimeOutTutorial shows this banner together with the next one. Their offsets, 820 and 960, are
  // 140 apart and each is 120 high, which leaves a gap of 20 between them.
  tutorial._hideNearColorTextTutorial =
      Hidden(Banner("HideNearColorTextTutorial", panel, At({0, 820}, {820, 120}, kTop), "TIME'S UP: YOU CAN'T HIDE NOW",
                    colors::kRed, 44));
  tutorial._cantHideWhenTimeOut = Hidden(Banner("CantHideWhenTimeOut", panel, At({0, 960}, {820, 120}, kTop),
                                                "KEEP AN EYE ON THE HIDE TIME", colors::kOrange, 44));
  return tutorial;
}

}  // namespace

ColorRunnerRoundUI BuildColorRunnerRoundUI(const GameContent& content) {
  engine::RectTransform& root = CanvasRoot("GameRoundColorRunnerUIScene", kHudSortOrder);
  ColorRunnerBeginCountdownPanel& countdown = BuildCountdown(root.transform(), content);
  ColorRunnerGameRoundPanel& gamePanel = BuildGamePanel(root.transform());
  ColorRunnerTutorialPanel& tutorial = BuildTutorialPanel(root.transform());
  // Each builder knows only the root, so links between panels are made here, once both exist. The
  // tutorial's references to the hunter, the runner and the guide are not set by this function.
  tutorial._colorRunnerGameRoundPanel = gamePanel;
  engine::Image& go =
      Banner("GoRunnerImage", &root.transform(), At({0, 330}, {600, 260}, kTop), "GO!", colors::kGreen, 160);
  countdown._goRunnerImage = Hidden(go);
  // The struct holds plain references to objects that live in the scene, so it must not be used
  // after the canvas is destroyed.
  return {root, countdown, gamePanel, tutorial};
}

}  // namespace game
