// Button routing: clicks, pointer down and up, covered and non-interactable buttons.
#include <gtest/gtest.h>

#include <vector>

#include "UiScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/CaseName.h"

namespace {

using engine::Button;

// Sends one press, optional moves and a release through the input router to a button and counts
// the events it raises. Each case gets a fresh runtime, a button with a label on top and a
// full-screen blocker on a higher canvas that is active only when the case asks for it. Afterwards
// the counts must match the case, the button must not be left pressed and no error may have been
// logged.
struct ButtonCase {
  const char* name;
  glm::vec2 press;
  std::vector<glm::vec2> moves;
  glm::vec2 release;
  bool interactable = true;
  bool blockerShown = false;  // a full-screen blocker on a higher canvas
  bool hideWhilePressed = false;
  int downs, ups, clicks;
};
void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.name; }

class ButtonRouting : public testing::TestWithParam<ButtonCase> {};

// The button covers (100, 100) to (500, 300); its label, a raycast target
// without a handler, sits in the middle.
TEST_P(ButtonRouting, RaisesItsEvents) {
  const ButtonCase& c = GetParam();
  engine::Runtime runtime;
  auto& canvas = test::MakeCanvas("Canvas");
  auto& rect = test::Panel("PlayButton", canvas, {100, 100}, {400, 200});
  auto& button = rect.gameObject().AddComponent<Button>();
  // The label covers (250, 175) to (350, 225) on the canvas, so a press at (300, 200) hits it
  // first and has to find its way up to the button. A press at (120, 120) hits the button
  // directly.
  test::Place("Label", rect, {150, 75}, {100, 50}).gameObject().AddComponent<engine::Text>("Play");
  auto& blocker = test::MakeCanvas("Blocker", 5);
  test::Panel("Dim", blocker, {0, 0}, {1080, 1920});
  blocker.gameObject().SetActive(c.blockerShown);
  button.SetInteractable(c.interactable);

  int downs = 0, ups = 0, clicks = 0;
  button.onPointerDown += [&] { ++downs; };
  button.onPointerUp += [&] { ++ups; };
  button.onClick += [&] { ++clicks; };

  EXPECT_EQ(test::Input().IsCovered(button), c.blockerShown);
  test::Input().PointerDown(c.press);
  test::Frame();
  // The frame before this has delivered the press, so the down event is already counted when the
  // button disappears; only the release meets a hidden button.
  if (c.hideWhilePressed) rect.gameObject().SetActive(false);
  for (glm::vec2 move : c.moves) test::Input().PointerMove(move);
  test::Input().PointerUp(c.release);
  test::Frame();
  // Shown again, the button must have forgotten the press, which isPressed checks below.
  if (c.hideWhilePressed) rect.gameObject().SetActive(true);

  EXPECT_EQ(downs, c.downs);
  EXPECT_EQ(ups, c.ups);
  EXPECT_EQ(clicks, c.clicks);
  EXPECT_FALSE(button.isPressed());
  EXPECT_TRUE(runtime.TakeErrors().empty());
}

// The last three numbers are downs, ups and clicks. A release outside still raises the up event
// but no click, while leaving and coming back before the release does click.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonRouting,
    testing::Values(
        ButtonCase{"PressAndReleaseInsideClicks", {120, 120}, {}, {480, 280}, true, false, false, 1, 1, 1},
        ButtonCase{"ReleaseOutsideDoesNotClick", {300, 200}, {}, {800, 800}, true, false, false, 1, 1, 0},
        ButtonCase{
            "DragOutAndBackStillClicks", {300, 200}, {{800, 800}, {310, 210}}, {310, 210}, true, false, false, 1, 1, 1},
        ButtonCase{"PressOnTheLabelReachesTheButton", {300, 200}, {}, {300, 200}, true, false, false, 1, 1, 1},
        ButtonCase{"PressElsewhereReleaseInsideDoesNotClick", {800, 800}, {}, {300, 200}, true, false, false, 0, 0, 0},
        ButtonCase{"CoveredButtonGetsNothing", {300, 200}, {}, {300, 200}, true, true, false, 0, 0, 0},
        ButtonCase{"NonInteractableButtonGetsNothing", {300, 200}, {}, {300, 200}, false, false, false, 0, 0, 0},
        ButtonCase{"HiddenWhilePressedRaisesNoRelease", {300, 200}, {}, {300, 200}, true, false, true, 1, 0, 0}),
    test::CaseName());

}  // namespace
