// Window input to the game: the letterboxed canvas mapping, pointers reaching
// widgets, keys and the gamepad stick driving the joystick, and actions.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/InputRouter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasViewport.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::CanvasViewport;
using engine::InputKey;

// Window coordinates are followed through the letterbox into canvas units and from there to
// buttons and the joystick. The viewport test checks the mapping alone, and the fixture then puts
// a router in front of a small canvas with known positions, so that window points can be worked
// out by hand. Input calls come first and Frame follows, which updates the router before the
// runtime. Actions are the exception and arrive without a frame.
TEST(CanvasViewportTest, FitsThePortraitCanvasWithBars) {
  struct Case {
    glm::ivec2 window, offset, size;
  };
  // The canvas is 1080 x 1920 and the smaller ratio wins. A 1000 x 960 window gives min(0.93, 0.5)
  // = 0.5, so the canvas is 540 wide and each side bar is (1000 - 540) / 2 = 230. A 540 x 1200
  // window also gets 0.5 and has bars of 120 above and below.
  for (const Case& c : {Case{{540, 960}, {0, 0}, {540, 960}}, Case{{1000, 960}, {230, 0}, {540, 960}},
                        Case{{540, 1200}, {0, 120}, {540, 960}}, Case{{1080, 1920}, {0, 0}, {1080, 1920}}}) {
    const CanvasViewport v = CanvasViewport::Fit(c.window);
    EXPECT_EQ(v.offset, c.offset) << c.window.x << " x " << c.window.y;
    EXPECT_EQ(v.size, c.size) << c.window.x << " x " << c.window.y;
    // The far corner of the fitted area must land on the canvas's far corner at every scale.
    const glm::vec2 corner = v.ToCanvas(glm::vec2(c.offset + c.size));
    EXPECT_NEAR(corner.x, 1080, 1e-3f);
    EXPECT_NEAR(corner.y, 1920, 1e-3f);
    EXPECT_NEAR(v.ToWindow(v.ToCanvas({300, 400})).y, 400, 1e-3f);
  }
  // A window with no width gives scale 0.
  EXPECT_EQ(CanvasViewport::Fit({0, 500}).scale, 0);
  EXPECT_EQ(CanvasViewport::Fit({1000, 960}).GlRect(960), glm::ivec4(230, 0, 540, 960));
}

class InputRouterTest : public ::testing::Test {
 protected:
  InputRouterTest() : router(runtime) {
    auto& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    // The floating joystick over the lower half, then a button drawn above it.
    auto& area =
        engine::RectTransform::Create("Joystick", &canvas.transform(), {.anchorMin = {0, 0.5f}, .anchorMax = {1, 1}});
    area.gameObject().AddComponent<engine::Image>();
    joystick = &area.gameObject().AddComponent<engine::Joystick>(engine::JoystickMode::Floating);
    auto& button = engine::RectTransform::Create("Button", &canvas.transform(),
                                                 {.anchorMin = {0, 0},
                                                  .anchorMax = {0, 0},
                                                  .pivot = {0, 0},
                                                  .sizeDelta = {200, 100},
                                                  .anchoredPosition = {440, 1500}});
    button.gameObject().AddComponent<engine::Image>();
    button.gameObject().AddComponent<engine::Button>().onClick += [this] { ++clicks; };
    router.SetWindowSize({1000, 960});  // canvas at x 230..770, half scale
    router.onAction += [this](engine::PlatformAction action) { actions.push_back(action); };
  }
  void Frame() {
    router.Update();
    runtime.RunFrame(1.0 / 60);
  }

  // Declared before the router because members are initialised in this order and the router's
  // constructor takes the runtime.
  engine::Runtime runtime;
  engine::InputRouter router;
  engine::Joystick* joystick;
  int clicks = 0;
  std::vector<engine::PlatformAction> actions;
};

TEST_F(InputRouterTest, ClicksReachButtonsThroughTheLetterboxAndTheLowerHalfGrabsTheJoystick) {
  const glm::vec2 onButton{230 + 270, 775};  // canvas (540, 1550)
  router.PointerDown(onButton, 0);
  // Press and release both come before the frame, and the short tap must still count as one click.
  router.PointerUp(onButton, 0);
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(joystick->isHeld());

  // Canvas (200, 1200): below the middle at 960 and left of the button, which begins at 440.
  router.PointerDown({230 + 100, 600}, 1);  // a finger on the lower half, outside the button
  router.PointerMove({230 + 150, 600}, 1);
  Frame();
  EXPECT_TRUE(joystick->isHeld());
  EXPECT_NE(joystick->direction(), glm::vec2(0));
  // Canvas (200, 200). The release of pointer 2 must not let go of the joystick that pointer 1
  // still holds.
  router.PointerDown({230 + 100, 100}, 2);  // the upper half takes no joystick
  router.PointerUp({230 + 100, 100}, 2);
  Frame();
  EXPECT_TRUE(joystick->isHeld());
}

TEST_F(InputRouterTest, KeysAndTheStickSetTheJoystickAndLettingGoCentresIt) {
  router.Key(InputKey::Up, true);
  router.Key(InputKey::Right, true);
  Frame();
  // Two keys together give a direction of length 1, so each axis is 1 / sqrt(2) and not 1.
  EXPECT_NEAR(joystick->horizontal(), 0.7071f, 1e-3f);
  EXPECT_NEAR(joystick->vertical(), 0.7071f, 1e-3f);

  router.SetStick({-1, 0});  // keys win while held
  Frame();
  EXPECT_GT(joystick->horizontal(), 0);
  router.Key(InputKey::Up, false);
  router.Key(InputKey::Right, false);
  Frame();
  // The stick was set while the keys were held and is not set again, so its value has to be
  // remembered until they are released.
  EXPECT_NEAR(joystick->horizontal(), -1, 1e-4f);

  router.SetStick({0.1f, 0.1f});  // inside the stick's dead zone
  Frame();
  EXPECT_EQ(joystick->direction(), glm::vec2(0));

  joystick->SetAxes(0.3f, 0.3f);  // set by a touch or the protocol: an idle keyboard leaves it
  Frame();
  EXPECT_NEAR(joystick->horizontal(), 0.3f, 1e-4f);
}

// The primary key's release is an action of its own, so that a button held by
// the key acts as long as the key is down; the other keys act on the press.
TEST_F(InputRouterTest, PressesBecomeActionsAndOnlyThePrimaryReleaseDoes) {
  router.Key(InputKey::Primary, true);
  router.Key(InputKey::Primary, false);
  router.Key(InputKey::Back, true);
  router.Key(InputKey::Back, false);
  router.Key(InputKey::Console, true);
  EXPECT_EQ(actions, (std::vector{engine::PlatformAction::Primary, engine::PlatformAction::PrimaryReleased,
                                  engine::PlatformAction::Back, engine::PlatformAction::Console}));
}

TEST(HeadlessPlatformTest, HasNoGraphicsAndRunsUntilStopped) {
  engine::HeadlessPlatform platform;
  EXPECT_TRUE(platform.PollEvents());
  EXPECT_FALSE(platform.hasGraphics());
  EXPECT_EQ(platform.drawableSize(), glm::ivec2(0));
  EXPECT_TRUE(platform.focused());
}

}  // namespace
