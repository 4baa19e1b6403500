// The shop's action buttons, painted at the shop's button sizes. The colour
// and a mark say the skin's status along with the label: green to buy (the
// coin and price are children), grey with a lock right of the price while the
// coins fall short, blue with a shirt to equip and muted teal with a check
// once worn (both left of the label), orange for the rewarded video (its mark
// is a child).
#include <vector>

#include <glm/glm.hpp>

#include "engine/gles/SpriteShapes.h"
#include "game/sprites/ButtonArt.h"
#include "game/sprites/SpriteSets.h"
#include "game/ui/UIBuilder.h"

namespace game::sprites {

namespace {

using engine::SpriteCanvas;
using engine::SpriteImage;
using Distance = SpriteCanvas::Distance;

constexpr glm::vec2 kActionSize{480, 170};
constexpr glm::vec2 kAdsSize{190, 170};
constexpr glm::vec2 kMark{84, 76};     // left of the status label
constexpr glm::vec2 kLockAt{428, 70};  // right of the price
constexpr glm::vec4 kTeal{0.29f, 0.62f, 0.6f, 1};
constexpr glm::vec4 kLockedGrey{0.55f, 0.56f, 0.6f, 1};

// A T-shirt's outline around its centre.
constexpr glm::vec2 kShirt[] = {{-13, -32}, {0, -24},  {13, -32}, {38, -24}, {54, -4},  {40, 8},   {28, 0},
                                {28, 34},   {-28, 34}, {-28, 0},  {-40, 8},  {-54, -4}, {-38, -24}};

Distance Shirt(glm::vec2 c) {
  std::vector<glm::vec2> points;
  for (glm::vec2 p : kShirt) points.push_back(c + p);
  return engine::Grow(SpriteCanvas::PolygonShape(std::move(points)), 3);
}

Distance Check(glm::vec2 c) {
  return engine::Union({SpriteCanvas::LineShape(c + glm::vec2(-34, 2), c + glm::vec2(-12, 24), 20),
                        SpriteCanvas::LineShape(c + glm::vec2(-12, 24), c + glm::vec2(34, -24), 20)});
}

Distance Lock(glm::vec2 c) {
  const Distance shackle = engine::Intersect(SpriteCanvas::RingShape(c + glm::vec2(0, -12), 14, 8),
                                             [y = c.y - 8](glm::vec2 p) { return p.y - y; });
  const Distance body = SpriteCanvas::RoundedRectShape(c + glm::vec2(-22, -8), c + glm::vec2(22, 26), 6);
  return engine::Union({shackle, body, SpriteCanvas::LineShape(c + glm::vec2(14, -12), c + glm::vec2(14, -4), 8),
                        SpriteCanvas::LineShape(c + glm::vec2(-14, -12), c + glm::vec2(-14, -4), 8)});
}

// With no mark, the body alone.
SpriteImage Action(glm::vec2 size, glm::vec4 color, const Distance& mark = {}) {
  SpriteCanvas canvas(static_cast<int>(size.x), static_cast<int>(size.y));
  PaintButtonBody(canvas, {0, 0}, size, 46, 16, color);
  if (mark) PaintWhiteIcon(canvas, mark, color);
  return canvas.Finish();
}

}  // namespace

Painters ShopSprites() {
  return {
      {"Button_Buy", [] { return Action(kActionSize, ui::colors::kGreen); }},
      {"Button_BuyLocked", [] { return Action(kActionSize, kLockedGrey, Lock(kLockAt)); }},
      {"Button_Equip", [] { return Action(kActionSize, ui::colors::kBlue, Shirt(kMark)); }},
      {"Button_Equipped", [] { return Action(kActionSize, kTeal, Check(kMark)); }},
      {"Button_Ads", [] { return Action(kAdsSize, ui::colors::kOrange); }},
  };
}

}  // namespace game::sprites
