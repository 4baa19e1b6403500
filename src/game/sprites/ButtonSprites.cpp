// Coloured pictures, drawn with a white tint: the body carries the colour and
// the icon says what the button does without its caption.
#include <cmath>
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

constexpr float kPi = 3.14159265358979f;
constexpr int kSize = 224;  // the square mode and offer buttons
constexpr glm::vec4 kGold{1, 0.7f, 0.12f, 1};

// Keeps the part of a shape below the line y = level.
Distance Below(Distance shape, float level) {
  // Distances are negative inside, so this keeps points whose y is greater than level, which is
  // the lower part of the picture.
  return engine::Intersect(std::move(shape), [level](glm::vec2 p) { return level - p.y; });
}

// The same colour goes to the body and the icon, because the icon's shadow is a darker tone of the
// body beneath it.
SpriteImage SquareButton(glm::vec4 color, const Distance& icon) {
  SpriteCanvas canvas(kSize, kSize);
  PaintButtonBody(canvas, {0, 0}, glm::vec2(kSize), 56, 18, color);
  PaintWhiteIcon(canvas, icon, color);
  return canvas.Finish();
}

// A closed eye: the lid's curve with its lashes.
Distance ClosedEye(glm::vec2 center, float radius) {
  std::vector<Distance> parts{Below(SpriteCanvas::RingShape(center, radius, 16), center.y + radius * 0.5f)};
  // With y growing downwards 90 degrees points straight down, so the four lashes fan out in
  // mirrored pairs around it: 58 with 122 and 79 with 101.
  for (float degrees : {58.0f, 79.0f, 101.0f, 122.0f}) {
    const glm::vec2 dir{std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180)};
    parts.push_back(SpriteCanvas::LineShape(center + dir * (radius + 8), center + dir * (radius + 28), 13));
  }
  return engine::Union(std::move(parts));
}

// The round action button; the icon sits high, over the caption.
SpriteImage HideButton() {
  SpriteCanvas canvas(256, 256);
  PaintButtonBody(canvas, {0, 0}, {256, 256}, 128, 18, ui::colors::kGreen);
  // The eye's centre can sit as high as y 22 because only the ring's part below y 60 (22 plus half
  // of 76) is kept; the longest lashes end near y 124.
  PaintWhiteIcon(canvas, ClosedEye({128, 22}, 76), ui::colors::kGreen);
  return canvas.Finish();
}

Distance Magnifier() {
  const glm::vec2 lens{100, 92};
  // The handle starts about 48 pixels from the lens centre, just past the radius of 40, so that
  // its thick stroke joins the ring. The short line inside the lens is a glint.
  return engine::Union({SpriteCanvas::RingShape(lens, 40, 18), SpriteCanvas::LineShape({134, 126}, {164, 156}, 30),
                        SpriteCanvas::LineShape(lens + glm::vec2(-22, -6), lens + glm::vec2(-8, -22), 9)});
}

// A paint drop: round below, pointed at the top.
Distance Drop(glm::vec2 center, float radius) {
  // The sides run from the tip to the points where they are tangent to the circle, so they meet it
  // without a kink. For radius 28 the tip is 58.8 above the centre, and the tangent points lie
  // about 13.3 above it and 24.6 to either side.
  const glm::vec2 tip = center - glm::vec2(0, radius * 2.1f);
  const float along = radius / (radius * 2.1f);  // cosine of the tangent angle
  const float across = std::sqrt(1 - along * along);
  return engine::Union({SpriteCanvas::CircleShape(center, radius),
                        SpriteCanvas::PolygonShape({tip, center + radius * glm::vec2(across, -along),
                                                    center + radius * glm::vec2(-across, -along)})});
}

// Each drop is finished, from shadow to glint, before the next begins, so where the outlines
// overlap the red and green drops lie over the yellow one.
void PaintDrops(SpriteCanvas& canvas) {
  struct Paint {
    glm::vec2 center;
    glm::vec4 color;
  };
  for (const Paint& paint : {Paint{{112, 96}, ui::colors::kYellow}, Paint{{72, 140}, ui::colors::kRed},
                             Paint{{152, 140}, ui::colors::kGreen}}) {
    const Distance drop = Drop(paint.center, 28);
    // The shadow is a tone of blue because ColorMode paints the drops on a blue body; the two
    // colours have to change together.
    canvas.Fill(engine::Moved(engine::Grow(drop, 7), {0, 5}), Shade(ui::colors::kBlue, 0.55f));
    canvas.Fill(engine::Grow(drop, 7), ui::colors::kWhite);
    canvas.Fill(drop, paint.color);
    canvas.Fill(SpriteCanvas::LineShape(paint.center + glm::vec2(-14, -4), paint.center + glm::vec2(-10, -14), 7),
                {1, 1, 1, 0.6f});
  }
}

SpriteImage ColorMode(bool adMark) {
  SpriteCanvas canvas(kSize, kSize);
  PaintButtonBody(canvas, {0, 0}, glm::vec2(kSize), 56, 18, ui::colors::kBlue);
  PaintDrops(canvas);
  // The tag goes on last, over the body's top right corner: it covers 142 to 214 across and 10 to
  // 82 down.
  if (adMark) PaintAdTag(canvas, {178, 46}, 72);
  return canvas.Finish();
}

// A stopwatch stopped: the dial with pause bars, its crown and side button.
Distance PausedStopwatch() {
  const glm::vec2 center{112, 112};
  // The parts overlap so that they read as one outline: the stem runs from y 36 to 56, into the
  // crown that ends at 40 and down to the dial. The pause bars mirror each other around x 112 with
  // a gap of 12.
  return engine::Union({SpriteCanvas::RingShape(center, 54, 16),
                        SpriteCanvas::RoundedRectShape({103, 36}, {121, 56}, 3),
                        SpriteCanvas::RoundedRectShape({88, 24}, {136, 40}, 7),
                        SpriteCanvas::LineShape(center + glm::vec2(44, -44), center + glm::vec2(58, -58), 16),
                        SpriteCanvas::RoundedRectShape({90, 88}, {106, 136}, 4),
                        SpriteCanvas::RoundedRectShape({118, 88}, {134, 136}, 4)});
}

// A cup on a stem with a star on its bowl.
Distance Trophy() {
  // The half circle of radius 46 spans x 66 to 158, the same width as the bar that forms the cup's
  // brim.
  const Distance bowl = engine::Union(
      {Below(SpriteCanvas::CircleShape({112, 66}, 46), 66), SpriteCanvas::RoundedRectShape({66, 40}, {158, 70}, 6)});
  const Distance handles =
      engine::Union({SpriteCanvas::RingShape({68, 78}, 20, 11), SpriteCanvas::RingShape({156, 78}, 20, 11)});
  const Distance star = SpriteCanvas::PolygonShape(engine::StarPoints({112, 76}, 24, 10));
  // The star is cut out of the bowl, so the button shows through it. The handles lose the whole
  // bowl area, star included, and so cannot fill part of that cut.
  return engine::Union({engine::Subtract(bowl, star), engine::Subtract(handles, bowl),
                        SpriteCanvas::RoundedRectShape({102, 108}, {122, 146}, 3),
                        SpriteCanvas::RoundedRectShape({78, 142}, {146, 166}, 7)});
}

// A round blue sign with the pause bars: the countdown is held.
SpriteImage PausedClock() {
  SpriteCanvas canvas(96, 96);
  PaintButtonBody(canvas, {0, 0}, {96, 96}, 48, 8, ui::colors::kBlue);
  // The bars are centred on y 44, above the middle of the 96 pixel picture, because the lip takes
  // up the bottom.
  PaintWhiteIcon(canvas,
                 engine::Union({SpriteCanvas::RoundedRectShape({30, 24}, {42, 64}, 4),
                                SpriteCanvas::RoundedRectShape({54, 24}, {66, 64}, 4)}),
                 ui::colors::kBlue);
  return canvas.Finish();
}

SpriteImage AdIcon() {
  SpriteCanvas canvas(96, 96);
  // The shadow is painted first and reaches y 96 while the tag ends at 90, so a strip of it stays
  // visible below.
  canvas.RoundedRect({6, 10}, {94, 96}, 24, {0, 0, 0, 0.25f});
  PaintAdTag(canvas, {48, 46}, 88);
  return canvas.Finish();
}

// A cardboard box with its lid lifted and two eyes peering out: hide and seek.
SpriteImage HidingProp() {
  constexpr glm::vec4 kCardboard{0.84f, 0.6f, 0.36f, 1};
  constexpr glm::vec4 kInside{0.2f, 0.13f, 0.1f, 1};
  SpriteCanvas canvas(256, 256);
  canvas.RoundedRect({34, 222}, {222, 240}, 9, {0, 0, 0, 0.22f});
  // The dark inside starts at y 100 and the box front, painted over it, at 116, which leaves a
  // dark gap for the eyes. The eyes come after the front, since they reach down to y 122 and would
  // otherwise be cut off.
  canvas.RoundedRect({44, 100}, {212, 130}, 8, kInside);
  const Distance box = SpriteCanvas::RoundedRectShape({44, 116}, {212, 230}, 10);
  canvas.FillGradient(box, 116, 230, kCardboard, Shade(kCardboard, 0.85f));
  canvas.RoundedRect({116, 116}, {140, 230}, 2, Shade(kCardboard, 1.3f));
  canvas.RoundedRect({44, 116}, {212, 126}, 4, Shade(kCardboard, 0.75f));
  for (float x : {102.0f, 154.0f}) {
    canvas.Circle({x, 110}, 12, ui::colors::kWhite);
    // Shifting the pupils 3 right and 2 down makes both eyes look the same way.
    canvas.Circle({x + 3, 112}, 6, ui::colors::kInk);
  }
  // The lid's right end is higher than its left, so it looks tilted open. The gradient below runs
  // from 58 to 108, the outline's 62 to 104 widened by the growth of 4.
  const Distance lid = engine::Grow(SpriteCanvas::PolygonShape({{38, 82}, {214, 62}, {218, 90}, {42, 104}}), 4);
  canvas.Fill(engine::Moved(lid, {0, 5}), {0, 0, 0, 0.2f});
  canvas.FillGradient(lid, 58, 108, Shade(kCardboard, 1.12f), kCardboard);
  canvas.Fill(SpriteCanvas::PolygonShape({{118, 74}, {140, 72}, {142, 96}, {120, 98}}), Shade(kCardboard, 1.3f));
  return canvas.Finish();
}

// The hunter's cross-hair: a ring with four ticks pointing in, over a dark
// rim so it reads on light and dark props alike; in sight, thicker, green,
// with a dot in the middle.
SpriteImage CrossHair(bool inSight) {
  SpriteCanvas canvas(128, 128);
  const glm::vec2 c{64, 64};
  const float thickness = inSight ? 10 : 6;
  std::vector<Distance> parts{SpriteCanvas::RingShape(c, 34, thickness)};
  for (glm::vec2 dir : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)})
    parts.push_back(SpriteCanvas::LineShape(c + dir * 58.0f, c + dir * 40.0f, thickness));
  if (inSight) parts.push_back(SpriteCanvas::CircleShape(c, 8));
  const Distance shape = engine::Union(std::move(parts));
  canvas.Fill(engine::Grow(shape, 3), {0, 0, 0, 0.45f});
  canvas.Fill(shape, inSight ? glm::vec4(0.35f, 1, 0.35f, 1) : ui::colors::kWhite);
  return canvas.Finish();
}

}  // namespace

// Kept outside the unnamed namespace because RegisterGameSprites also registers this painter under
// the rooms' own sprite names.
SpriteImage SpecialItem() { return SquareButton(kGold, Trophy()); }

Painters ButtonSprites() {
  return {
      {"HideButton", HideButton},
      {"HunterMode", [] { return SquareButton(ui::colors::kRed, Magnifier()); }},
      {"UnmaskButton", [] { return SquareButton(ui::colors::kRed, Magnifier()); }},
      {"CrossHair", [] { return CrossHair(false); }},
      {"CrossHairTarget", [] { return CrossHair(true); }},
      {"ColorMode", [] { return ColorMode(false); }},
      {"ColorModeAds", [] { return ColorMode(true); }},
      {"StopCountdown", [] { return SquareButton(ui::colors::kBlue, PausedStopwatch()); }},
      {"SpecialItem", SpecialItem},
      {"PausedClock", PausedClock},
      {"AdIcon", AdIcon},
      {"HidingProp", HidingProp},
  };
}

}  // namespace game::sprites
