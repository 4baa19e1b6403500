// Rect layout: anchors, pivot, size and the Transform's offset, scale and turn.
#include <gtest/gtest.h>

#include "UiScene.h"
#include "support/CaseName.h"

namespace {

using engine::Rect;
using engine::RectLayout;

// Places a child rect inside a parent on a canvas and compares where it lands with corners worked
// out by hand. A table of cases feeds one parameterised test, which applies the parent's scale,
// then the child's layout, scale and turn, and reads the result back in canvas units. A second
// test goes the other way: it hands the child a canvas point and reads its centre back. Both tests
// declare a Runtime before they build their scene.
struct LayoutCase {
  const char* name;
  RectLayout child;
  glm::vec2 childScale{1, 1};
  float childTurn = 0;  // degrees about z
  float parentScale = 1;
  Rect expected;
};
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

// The plain TEST further down shares this suite name but takes no parameter and does not use this
// fixture.
class Layout : public testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, ResolvesToTheCanvasRect) {
  const LayoutCase& c = GetParam();
  engine::Runtime runtime;
  auto& canvas = test::MakeCanvas("Canvas");
  // The parent covers (100, 200) to (700, 600) of the canvas.
  auto& parent = test::Place("Parent", canvas, {100, 200}, {600, 400});
  // Place puts the parent's pivot at its top-left corner, so (100, 200) stays fixed: at 0.5 the
  // parent ends at (400, 400).
  parent.transform().SetLocalScale({c.parentScale, c.parentScale, 1});
  auto& child = engine::RectTransform::Create("Child", &parent.transform(), c.child);
  child.transform().SetLocalScale({c.childScale, 1});
  // A turn of 90 about the centre (400, 400) makes a 200 by 100 child cover 100 by 200, from (350,
  // 300) to (450, 500).
  child.transform().SetLocalEulerAngles({0, 0, c.childTurn});

  const Rect r = child.canvasRect();
  EXPECT_NEAR(r.min.x, c.expected.min.x, 1e-3);
  EXPECT_NEAR(r.min.y, c.expected.min.y, 1e-3);
  EXPECT_NEAR(r.max.x, c.expected.max.x, 1e-3);
  EXPECT_NEAR(r.max.y, c.expected.max.y, 1e-3);
  EXPECT_TRUE(child.ContainsCanvasPoint(c.expected.center()));
}

// In the corner case the anchor is (700, 600) and the offset moves the pivot to (680, 570). Pivot
// {1, 1} is the child's far corner, so its size reaches back to (580, 520).
INSTANTIATE_TEST_SUITE_P(
    Cases, Layout,
    testing::Values(LayoutCase{"DefaultStretchesOverTheParent", {}, {1, 1}, 0, 1, {{100, 200}, {700, 600}}},
                    LayoutCase{"FixedSizeAtTheCentre",
                               {.anchorMin = {0.5f, 0.5f}, .anchorMax = {0.5f, 0.5f}, .sizeDelta = {200, 100}},
                               {1, 1},
                               0,
                               1,
                               {{300, 350}, {500, 450}}},
                    LayoutCase{"CornerAnchorWithPivotAndOffset",
                               {.anchorMin = {1, 1},
                                .anchorMax = {1, 1},
                                .pivot = {1, 1},
                                .sizeDelta = {100, 50},
                                .anchoredPosition = {-20, -30}},
                               {1, 1},
                               0,
                               1,
                               {{580, 520}, {680, 570}}},
                    LayoutCase{"StretchWithMargins", {.sizeDelta = {-40, -40}}, {1, 1}, 0, 1, {{120, 220}, {680, 580}}},
                    LayoutCase{"TopBarStretchesAcross",
                               {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .sizeDelta = {0, 150}},
                               {1, 1},
                               0,
                               1,
                               {{100, 200}, {700, 350}}},
                    LayoutCase{"ScaleGrowsAroundThePivot",
                               {.anchorMin = {0.5f, 0.5f}, .anchorMax = {0.5f, 0.5f}, .sizeDelta = {100, 100}},
                               {2, 2},
                               0,
                               1,
                               {{300, 300}, {500, 500}}},
                    LayoutCase{"TurnSwapsTheSidesAroundThePivot",
                               {.anchorMin = {0.5f, 0.5f}, .anchorMax = {0.5f, 0.5f}, .sizeDelta = {200, 100}},
                               {1, 1},
                               90,
                               1,
                               {{350, 300}, {450, 500}}},
                    LayoutCase{"ParentScaleCarriesOver", {}, {1, 1}, 0, 0.5f, {{100, 200}, {400, 400}}}),
    test::CaseName());

TEST(Layout, MovesItsCentreOntoACanvasPointThroughScaledParents) {
  engine::Runtime runtime;
  auto& canvas = test::MakeCanvas("Canvas");
  auto& parent = test::Place("Parent", canvas, {100, 200}, {600, 400});
  parent.transform().SetLocalScale({0.5f, 0.5f, 1});
  auto& child = test::Place("Child", parent, {0, 0}, {100, 100});

  // The child's pivot is its corner, not its centre. It starts centred at (125, 225), so it must
  // move (175, 75) on the canvas, which is (350, 150) in the half-scale parent.
  child.SetCanvasCenter({300, 300});
  EXPECT_NEAR(child.canvasCenter().x, 300, 1e-3);
  EXPECT_NEAR(child.canvasCenter().y, 300, 1e-3);
}

}  // namespace
