// Drawing order across canvases and siblings, and which graphic a touch lands on.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "UiScene.h"
#include "engine/ui/Graphic.h"

namespace {

using engine::Canvas;
using engine::GameObject;

// Created in an order that differs from the drawing order: the overlay canvas
// comes first but sorts above the main one.
class HitTest : public testing::Test {
 protected:
  void SetUp() override {
    auto& overlay = test::MakeCanvas("Overlay", 10);
    test::Panel("Ad", overlay, {0, 0}, {1080, 300});
    auto& main = test::MakeCanvas("Main", 0);
    test::Panel("Back", main, {0, 0}, {1080, 1920});
    auto& left = test::Panel("Left", main, {100, 500}, {500, 500});
    test::Panel("LeftChild", left, {200, 200}, {200, 200});  // (300, 700) to (500, 900)
    test::Panel("Right", main, {400, 600}, {500, 500});
    test::Panel("Hidden", main, {0, 0}, {1080, 1920}).gameObject().SetActive(false);
    test::Panel("Decor", main, {700, 1200}, {300, 300})
        .gameObject()
        .GetComponent<engine::Image>()
        ->SetRaycastTarget(false);
  }

  engine::Runtime m_runtime;
};

TEST_F(HitTest, DrawsCanvasesBySortOrderAndChildrenAboveParents) {
  std::vector<std::string> names;
  for (engine::Graphic* graphic : Canvas::GraphicsInDrawOrder()) names.push_back(graphic->gameObject().name());
  EXPECT_EQ(names, (std::vector<std::string>{"Back", "Left", "LeftChild", "Right", "Decor", "Ad"}));
}

struct HitCase {
  glm::vec2 point;
  std::optional<std::string> expected;  // nullopt: the touch reaches the 3D view
};

TEST_F(HitTest, TouchLandsOnTheTopmostRaycastTarget) {
  const std::vector<HitCase> cases{
      {{200, 550}, "Left"},        // only Left above Back
      {{350, 750}, "LeftChild"},   // a child above its parent
      {{450, 750}, "Right"},       // a later sibling above an earlier sibling's child
      {{800, 1300}, "Back"},       // Decor is no raycast target; Hidden is inactive
      {{500, 100}, "Ad"},          // the overlay canvas above everything
      {{-10, -10}, std::nullopt},  // off the canvas
  };
  for (const HitCase& c : cases) {
    const engine::Graphic* hit = test::Input().TopmostAt(c.point);
    const std::optional<std::string> name = hit ? std::optional(hit->gameObject().name()) : std::nullopt;
    EXPECT_EQ(name, c.expected) << "at " << c.point.x << ", " << c.point.y;
  }

  GameObject::Find("Overlay")->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ(test::Input().TopmostAt({500, 100})->gameObject().name(), "Back");
}

}  // namespace
