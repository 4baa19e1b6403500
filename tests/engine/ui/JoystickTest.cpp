// Joystick: axes from pointer drags in each mode, the dead zone and the unit circle.
#include <gtest/gtest.h>

#include <vector>

#include "UiScene.h"
#include "engine/ui/Joystick.h"
#include "support/CaseName.h"

namespace {

using engine::Joystick;
using engine::JoystickMode;

// Drags a pointer over an on-screen joystick, or sets its axes directly, and checks the resulting
// axes, the ring's place and visibility, and the handle. Offsets from the ring's centre are
// divided by its radius of 100 and limited to length 1, and short ones read as zero. Up is
// positive in the axes although canvas y grows downwards, so signs flip between the two. Expected
// axes are in units of the radius, expected centres in canvas positions.
struct DragCase {
  const char* name;
  JoystickMode mode;
  float deadZone;
  glm::vec2 press;
  std::vector<glm::vec2> moves;
  bool release;
  glm::vec2 expectedAxes;
  glm::vec2 expectedRingCenter;
  bool expectedRingShown;
};
void PrintTo(const DragCase& c, std::ostream* out) { *out << c.name; }

class JoystickDrag : public testing::TestWithParam<DragCase> {};

// The touch area is the lower half of the screen; the ring (radius 100) is
// laid out centred on (540, 1440), the handle at the ring's centre.
struct JoystickScene {
  // The scene holds plain pointers and deletes nothing. Both tests create the runtime first, so
  // that it exists before any object is made and outlives the scene.
  explicit JoystickScene(JoystickMode mode) {
    auto& canvas = test::MakeCanvas("Canvas");
    auto& area = test::Panel("Joystick", canvas, {0, 960}, {1080, 960});
    // The area's image is fully transparent but still has to catch touches that land outside the
    // ring.
    area.gameObject().GetComponent<engine::Image>()->SetAlpha(0);
    // The position is relative to the area, which starts at y = 960: 960 + 380 + 100 puts the
    // centre at y = 1440.
    ring = &test::Panel("Background", area, {440, 380}, {200, 200});
    // The handle is a child of the ring, so it travels along when the ring moves. Both anchors sit
    // on the ring's middle, which makes sizeDelta its actual size.
    handle = &engine::RectTransform::Create(
        "Handle", &ring->transform(), {.anchorMin = {0.5f, 0.5f}, .anchorMax = {0.5f, 0.5f}, .sizeDelta = {80, 80}});
    joystick = &area.gameObject().AddComponent<Joystick>(mode);
    joystick->SetBackground(ring);
    joystick->SetHandle(handle);
  }
  engine::RectTransform* ring;
  engine::RectTransform* handle;
  Joystick* joystick;
};

TEST_P(JoystickDrag, GivesAxesInTheUnitCircle) {
  const DragCase& c = GetParam();
  engine::Runtime runtime;
  JoystickScene scene(c.mode);
  scene.joystick->SetDeadZone(c.deadZone);

  test::Input().PointerDown(c.press);
  for (glm::vec2 move : c.moves) test::Input().PointerMove(move);
  // The pointer is lifted where it last was, so the release itself adds no movement.
  if (c.release) test::Input().PointerUp(c.moves.empty() ? c.press : c.moves.back());
  test::Frame();

  const glm::vec2 axes = scene.joystick->direction();
  EXPECT_NEAR(axes.x, c.expectedAxes.x, 1e-4);
  EXPECT_NEAR(axes.y, c.expectedAxes.y, 1e-4);
  EXPECT_EQ(scene.joystick->horizontal(), axes.x);
  EXPECT_EQ(scene.joystick->vertical(), axes.y);
  const glm::vec2 ring = scene.ring->canvasCenter();
  EXPECT_NEAR(ring.x, c.expectedRingCenter.x, 1e-3);
  EXPECT_NEAR(ring.y, c.expectedRingCenter.y, 1e-3);
  EXPECT_EQ(scene.ring->gameObject().activeSelf(), c.expectedRingShown);
  // The handle shows the deflection unless it lies inside the dead zone.
  if (axes != glm::vec2(0)) {
    const glm::vec2 handle = scene.handle->canvasCenter();
    EXPECT_NEAR(handle.x, ring.x + axes.x * 100, 1e-3);
    // The sign is turned because a positive vertical axis means a smaller y on the canvas.
    EXPECT_NEAR(handle.y, ring.y - axes.y * 100, 1e-3);
  }
}

constexpr glm::vec2 kRing{540, 1440};
constexpr float kDiagonal = 0.70710678f;

// Past the ring, (740, 1240) is 200 right and 200 up, so (2, 2) shrinks to length 1. A drag of 15
// gives 0.15 and falls inside the dead zone of 0.2, while 30 gives 0.3 unchanged; rescaling would
// make it 0.125. The dynamic ring is dragged 200 from its centre and moves 100 to (400, 1200),
// which leaves the finger exactly on its edge. After a floating release the ring is hidden but
// keeps its last place.
INSTANTIATE_TEST_SUITE_P(
    Cases, JoystickDrag,
    testing::Values(
        DragCase{"HalfRight", JoystickMode::Fixed, 0, kRing, {{590, 1440}}, false, {0.5f, 0}, kRing, true},
        DragCase{"UpOnScreenIsPositive", JoystickMode::Fixed, 0, kRing, {{540, 1390}}, false, {0, 0.5f}, kRing, true},
        DragCase{"PastTheRingClampsToTheUnitCircle",
                 JoystickMode::Fixed,
                 0,
                 kRing,
                 {{740, 1240}},
                 false,
                 {kDiagonal, kDiagonal},
                 kRing,
                 true},
        DragCase{
            "InsideTheDeadZoneReadsZero", JoystickMode::Fixed, 0.2f, kRing, {{555, 1440}}, false, {0, 0}, kRing, true},
        DragCase{"PastTheDeadZoneIsNotRescaled",
                 JoystickMode::Fixed,
                 0.2f,
                 kRing,
                 {{570, 1440}},
                 false,
                 {0.3f, 0},
                 kRing,
                 true},
        DragCase{"FixedTouchAwayFromTheRingDeflectsAtOnce",
                 JoystickMode::Fixed,
                 0,
                 {540, 1040},
                 {},
                 false,
                 {0, 1},
                 kRing,
                 true},
        DragCase{"ReleaseCentres", JoystickMode::Fixed, 0, kRing, {{590, 1440}}, true, {0, 0}, kRing, true},
        DragCase{"FloatingRingComesToTheTouch",
                 JoystickMode::Floating,
                 0,
                 {300, 1200},
                 {{300, 1150}},
                 false,
                 {0, 0.5f},
                 {300, 1200},
                 true},
        DragCase{"FloatingRingStaysBehindTheFinger",
                 JoystickMode::Floating,
                 0,
                 {300, 1200},
                 {{500, 1200}},
                 false,
                 {1, 0},
                 {300, 1200},
                 true},
        DragCase{"FloatingRingHidesOnRelease",
                 JoystickMode::Floating,
                 0,
                 {300, 1200},
                 {{350, 1200}},
                 true,
                 {0, 0},
                 {300, 1200},
                 false},
        DragCase{"DynamicRingFollowsPastItsEdge",
                 JoystickMode::Dynamic,
                 0,
                 {300, 1200},
                 {{500, 1200}},
                 false,
                 {1, 0},
                 {400, 1200},
                 true}),
    test::CaseName());

TEST(Joystick, SetAxesIsShapedLikeADrag) {
  engine::Runtime runtime;
  JoystickScene scene(JoystickMode::Fixed);
  scene.joystick->SetDeadZone(0.1f);

  scene.joystick->SetAxes(3, 4);
  // (3, 4) has length 5, so it is scaled down to (0.6, 0.8).
  EXPECT_NEAR(scene.joystick->horizontal(), 0.6f, 1e-6);
  EXPECT_NEAR(scene.joystick->vertical(), 0.8f, 1e-6);
  // A length of 0.05 is inside the dead zone of 0.1, and it must also clear the axes left by the
  // call before.
  scene.joystick->SetAxes(0.05f, 0);
  EXPECT_EQ(scene.joystick->direction(), glm::vec2(0));
  // The axes are set to a full deflection first, so the zero that follows has something to reset.
  scene.joystick->SetAxes(1, 0);
  scene.joystick->SetAxes(0, 0);
  EXPECT_EQ(scene.joystick->direction(), glm::vec2(0));
}

}  // namespace
