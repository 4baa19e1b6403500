// A held button's press and release through the pointer queue: reported while
// the button is interactable, and a release when the button is hidden.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInput.h"
#include "game/effects/HoldButtonHandler.h"
#include "support/CaseName.h"

namespace {

struct HoldCase {
  const char* name;
  bool interactable;
  bool hideWhilePressed;
  // Counted apart, because a release can be reported without a press.
  int downs, ups;
};
void PrintTo(const HoldCase& c, std::ostream* out) { *out << c.name; }

class HoldButton : public testing::TestWithParam<HoldCase> {};

TEST_P(HoldButton, ReportsPressAndReleaseOnce) {
  const HoldCase& c = GetParam();
  engine::Runtime runtime;
  auto& canvas = engine::GameObject::Create("Canvas").AddComponent<engine::Canvas>();
  // With anchors and pivot at zero the button covers 100 to 500 across and 100 to 300 up, so the
  // pointer at (300, 200) hits its centre.
  auto& rect = engine::RectTransform::Create("LookHunterButton", &canvas.transform(),
                                             {.anchorMin = {0, 0},
                                              .anchorMax = {0, 0},
                                              .pivot = {0, 0},
                                              .sizeDelta = {400, 200},
                                              .anchoredPosition = {100, 100}});
  rect.gameObject().AddComponent<engine::Image>();
  auto& button = rect.gameObject().AddComponent<engine::Button>();
  button.SetInteractable(c.interactable);
  auto& hold = rect.gameObject().AddComponent<game::HoldButtonHandler>();
  hold.SetHandlerButton(&button);
  int downs = 0, ups = 0;
  hold.onPointerDown += [&] { ++downs; };
  hold.onPointerUp += [&] { ++ups; };

  auto& input = runtime.Subsystem<engine::UIInput>();
  // The pointer calls only queue the event; the next frame delivers it. Press and release
  // therefore get a frame each, which leaves room to hide the button between them.
  input.PointerDown({300, 200});
  runtime.RunFrame(1.0 / 60);
  // Hidden after the press was delivered and before the release is queued, so the one release
  // expected here has to come from the hiding, and the pointer's own release must not add a
  // second.
  if (c.hideWhilePressed) rect.gameObject().SetActive(false);
  input.PointerUp({300, 200});
  runtime.RunFrame(1.0 / 60);
  // One more frame, so that a release reported late or twice would still be counted.
  runtime.RunFrame(1.0 / 60);

  EXPECT_EQ(downs, c.downs);
  EXPECT_EQ(ups, c.ups);
  EXPECT_TRUE(runtime.TakeErrors().empty());
}

// In the last case the press goes unreported but the hiding still reports a release: 0 downs, 1
// up. A listener must therefore cope with a release that no press came before.
INSTANTIATE_TEST_SUITE_P(Cases, HoldButton,
                         testing::Values(HoldCase{"PressAndRelease", true, false, 1, 1},
                                         HoldCase{"HiddenWhilePressedReleasesOnce", true, true, 1, 1},
                                         HoldCase{"NotInteractableReportsNothing", false, false, 0, 0},
                                         // Hiding lets go whatever the button's state.
                                         HoldCase{"NotInteractableHiddenStillReleases", false, true, 0, 1}),
                         test::CaseName());

}  // namespace
