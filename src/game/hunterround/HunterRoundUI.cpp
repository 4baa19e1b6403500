/*
 * Builds the hunter round's canvas and hands back references to its root, its three panels and the
 * cross-hair. Each builder creates a full-size child of the root, adds the panel's component and
 * fills its fields with the objects that component works on. The countdown panel is left active,
 * while the game and tutorial panels are switched off before their components are added.
 */
#include "game/hunterround/HunterRoundUI.h"

#include <stdexcept>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/ui/UIBuilder.h"

namespace game {

using namespace ui;

namespace {

constexpr int kHudSortOrder = 10;  // above the joystick, so the buttons keep their touches
// Top-centre anchor. The y axis runs downwards, so offsets from here are positive, while those
// from the bottom anchors {1, 1} and {0.5, 1} are negative.
constexpr glm::vec2 kTop{0.5f, 0};

HunterCountDownPanel& BuildCountDownPanel(engine::Transform& root, const GameContent& content) {
  // Looked up before any of this panel's objects are created, so missing content throws with only
  // the canvas root built.
  const auto controller = content.models().FindController("HunterCountDown");
  if (!controller) throw std::runtime_error("the content has no animator controller \"HunterCountDown\"");
  engine::RectTransform& rect = engine::RectTransform::Create("BeginCountdownPanel", &root, Fill());
  auto& countdown = Banner("CountdownImage", &rect.transform(), At({0, 330}, {860, 150}, kTop), "GET READY TO HUNT!",
                           colors::kRed, 64);
  auto& hunt = Banner("HuntImage", &rect.transform(), At({0, -200}, {620, 260}), "HUNT!", colors::kRed, 160);
  Hidden(hunt);
  rect.gameObject().AddComponent<engine::Animator>(controller);
  auto& panel = rect.gameObject().AddComponent<HunterCountDownPanel>();
  panel._countdownImage = countdown;
  panel._huntImage = hunt;
  return panel;
}

// The cross-hair comes back through the reference to a pointer, because the panel component itself
// is given no link to it here.
HunterGameRoundPanel& BuildGamePanel(engine::Transform& root, int targetIcons, engine::Image*& crossHair) {
  engine::RectTransform& rect = engine::RectTransform::Create("GamePanel", &root, Fill());
  engine::Transform* panel = &rect.transform();
  rect.gameObject().SetActive(false);
  auto& hud = rect.gameObject().AddComponent<HunterGameRoundPanel>();

  crossHair = &Decor("CrossHair", panel, At({0, 0}, {128, 128}), NON_TARGET_SPRITE);

  // One icon per runner, side by side: a runner's head, crossed out once caught.
  constexpr float kIcon = 96;
  // The width follows the icon count: 3 icons give 96 * 3 + 40 = 328, which leaves 20 units free
  // at each end, and the height is 96 + 24 = 120.
  engine::Image& bar =
      Decor("TargetBar", panel, At({0, 110}, {kIcon * static_cast<float>(targetIcons) + 40, kIcon + 24}, kTop),
            "RoundedPanel", glm::vec4(0, 0, 0, 0.45f));
  for (int i = 0; i < targetIcons; ++i) {
    // Centres the row on the bar. With 3 icons the offsets are -96, 0 and 96; with 2 they are -48
    // and 48. The division is done in float, since integer division would shift even counts by
    // half an icon.
    const float x = (static_cast<float>(i) - static_cast<float>(targetIcons - 1) / 2) * kIcon;
    // Names count from 1 although the index starts at 0. Each icon is 84 units wide in a 96 unit
    // slot, so neighbours stay 12 apart.
    engine::RectTransform& icon = engine::RectTransform::Create("Target" + std::to_string(i + 1), &bar.transform(),
                                                                At({x, 0}, {kIcon - 12, kIcon - 12}));
    // Both pictures fill the same square, and the cross starts hidden so that the runner first
    // shows as not caught.
    Decor("Alive", &icon.transform(), Fill(), "Circle", colors::kOrange);
    Hidden(Decor("Caught", &icon.transform(), Fill(), "Cross", colors::kRed));
  }
  hud._targetBar = bar.transform();

  engine::RectTransform& coins = engine::RectTransform::Create("SubstractCoinsPanel", panel, At({0, -200}, {300, 100}));
  Decor("CoinImage", &coins.transform(), At({-70, 0}, {90, 90}), "Coin");
  Label("Text", &coins.transform(), At({50, 0}, {150, 90}), "-10", 72, colors::kWhite);
  hud._substractCoinsPanel = Hidden(coins);
  // The same offset the coins panel is created with above, so a change to one needs the same
  // change to the other.
  hud._coinSubtractPosition = {0, -200, 0};  // above the cross-hair

  hud._findOneText =
      Hidden(Banner("FindOneText", panel, At({0, 470}, {760, 130}, kTop), "RUNNER CAUGHT!", colors::kGreen, 64));
  hud._roundOverText =
      Hidden(Banner("RoundOverText", panel, At({0, -420}, {900, 170}), "ALL RUNNERS CAUGHT!", colors::kGreen, 72));

  // Anchored to the bottom right corner. kBannerHeight is part of the offset, so a taller banner
  // moves the button further up.
  engine::Button& unmask = Button("UnmaskButton", panel, At({-190, -(kBannerHeight + 200)}, {260, 260}, {1, 1}), "",
                                  colors::kWhite, "UnmaskButton");
  unmask.SetRole(engine::ButtonRole::Primary);
  Label("Text", &unmask.transform(), At({0, 84}, {250, 60}), "UNMASK", 48, colors::kWhite);
  hud._unmaskButton = unmask;
  Hidden(unmask);
  return hud;
}

HunterTutorialPanel& BuildTutorialPanel(engine::Transform& root) {
  engine::RectTransform& rect = engine::RectTransform::Create("TutorialPanel", &root, Fill());
  rect.gameObject().SetActive(false);
  auto& tutorial = rect.gameObject().AddComponent<HunterTutorialPanel>();
  // Anchored to the bottom centre and lifted by the banner height plus 420, so the hint moves with
  // the banner height as the unmask button does.
  engine::RectTransform& hand = engine::RectTransform::Create("HandTutorial", &rect.transform(),
                                                              At({0, -(kBannerHeight + 420)}, {700, 300}, {0.5f, 1}));
  Decor("Hand", &hand.transform(), At({0, -20}, {170, 170}), "Hand");
  Label("Hint", &hand.transform(), At({0, 110}, {700, 70}), "SWIPE TO LOOK AROUND", 48, colors::kWhite);
  tutorial._handTutorial = hand.gameObject();
  tutorial._findRunnerText = Banner("FindRunnerText", &rect.transform(), At({0, 300}, {860, 130}, kTop),
                                    "FIND THE HIDDEN RUNNERS!", colors::kBlue, 56)
                                 .gameObject();
  return tutorial;
}

}  // namespace

HunterRoundUI BuildHunterRoundUI(const GameContent& content, int targetIcons) {
  engine::RectTransform& root = CanvasRoot("GameRoundHunterUIScene", kHudSortOrder);
  HunterCountDownPanel& countdown = BuildCountDownPanel(root.transform(), content);
  // Stays null until BuildGamePanel sets it, so that call has to come before the dereference in
  // the return statement.
  engine::Image* crossHair = nullptr;
  HunterGameRoundPanel& gamePanel = BuildGamePanel(root.transform(), targetIcons, crossHair);
  HunterTutorialPanel& tutorial = BuildTutorialPanel(root.transform());
  return {root, countdown, gamePanel, tutorial, *crossHair};
}

}  // namespace game
