/*
 * Paints a built-in set of sprites in code and hands them out as a table from name to painter
 * function. Each painter creates a SpriteCanvas, lays fills over one another from back to front,
 * and returns the finished image. Single-colour symbols are first combined into one distance shape
 * and then drawn by Icon. Coordinates are pixels with y growing downwards, and distances are
 * negative inside a shape.
 */
#include "engine/gles/BuiltinSprites.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gles/SpriteShapes.h"

namespace engine {

namespace {

using Distance = SpriteCanvas::Distance;

constexpr float kPi = 3.14159265358979f;
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kOutline{0.12f, 0.12f, 0.16f, 0.85f};

// Icons are white on a soft dark outline so they read on any colour.
SpriteImage Icon(const Distance& shape, int size = 128) {
  // The outline is the shape grown by 5 pixels and must be filled first, or it would cover the
  // white. Shapes need that much room to the canvas edge. It also creeps into holes: Gear's hole
  // of radius 14 keeps a clear centre of radius 9.
  SpriteCanvas canvas(size, size);
  canvas.Fill(Grow(shape, 5), kOutline);
  canvas.Fill(shape, kWhite);
  return canvas.Finish();
}

SpriteImage RoundedRect() {
  SpriteCanvas canvas(96, 96);
  canvas.RoundedRect({0, 0}, {96, 96}, 32, kWhite);
  return canvas.Finish(36);
}

// A body over a darker lip along the bottom edge, lit from the top.
SpriteImage Raised(float radius, float lip, float shade) {
  const float size = 104;
  SpriteCanvas canvas(104, 104);
  canvas.RoundedRect({0, 0}, {size, size}, radius, {shade, shade, shade, 1});
  // The body stops short of the bottom by lip, leaving the shaded rectangle visible there: with
  // lip 12 it ends at y = 92 of 104.
  canvas.FillGradient(SpriteCanvas::RoundedRectShape({0, 0}, {size, size - lip}, radius), 0, size - lip, kWhite,
                      {0.92f, 0.92f, 0.92f, 1});
  canvas.Fill(SpriteCanvas::RoundedRectShape({radius * 0.5f, 4}, {size - radius * 0.5f, 10}, 3), {1, 1, 1, 0.35f});
  return canvas.Finish(radius + 8);
}

SpriteImage Circle() {
  SpriteCanvas canvas(128, 128);
  canvas.Circle({64, 64}, 62, kWhite);
  return canvas.Finish();
}

SpriteImage Ring() {
  SpriteCanvas canvas(128, 128);
  canvas.Fill(SpriteCanvas::RingShape({64, 64}, 56, 10), kWhite);
  return canvas.Finish();
}

SpriteImage Glow() {
  SpriteCanvas canvas(128, 128);
  canvas.Paint([](glm::vec2 p) {
    // Squaring softens the falloff: alpha is 1 at the centre, 0.25 at 32 pixels and 0 from 64 on,
    // so the corners stay clear.
    const float t = std::clamp(1 - glm::distance(p, glm::vec2(64, 64)) / 64, 0.0f, 1.0f);
    return glm::vec4(1, 1, 1, t * t);
  });
  return canvas.Finish();
}

SpriteImage Rays() {
  SpriteCanvas canvas(256, 256);
  canvas.Paint([](glm::vec2 p) {
    const glm::vec2 d = p - glm::vec2(128, 128);
    const float angle = std::atan2(d.y, d.x);
    // Twelve rays, 30 degrees apart. Tripling before the clamp gives each a flat full-strength
    // core wherever the cosine exceeds 1/3; negative lobes become gaps. A whole number of waves
    // per turn avoids a seam where atan2 jumps from pi to -pi.
    const float ray = std::clamp(std::cos(angle * 12) * 3, 0.0f, 1.0f);
    const float fade = std::clamp(1 - glm::length(d) / 128, 0.0f, 1.0f);
    return glm::vec4(1, 1, 1, ray * fade * 0.6f);
  });
  return canvas.Finish();
}

SpriteImage Star() {
  SpriteCanvas canvas(128, 128);
  const Distance star = Grow(SpriteCanvas::PolygonShape(StarPoints({64, 68}, 54, 24)), 3);
  canvas.Fill(Grow(star, 4), {0.80f, 0.45f, 0.05f, 1});
  canvas.Fill(star, {1.0f, 0.72f, 0.10f, 1});
  canvas.Fill(SpriteCanvas::PolygonShape(StarPoints({64, 64}, 30, 13)), {1.0f, 0.86f, 0.35f, 1});
  return canvas.Finish();
}

SpriteImage Coin() {
  SpriteCanvas canvas(128, 128);
  canvas.Circle({64, 64}, 61, {0.85f, 0.52f, 0.06f, 1});
  // The face sits 3 pixels above the rim's centre, so the rim shows 3 pixels at the top (3 to 6)
  // and 9 at the bottom (116 to 125), which suggests thickness.
  canvas.Circle({64, 61}, 55, {1.0f, 0.76f, 0.16f, 1});
  canvas.Fill(SpriteCanvas::RingShape({64, 61}, 42, 5), {0.93f, 0.60f, 0.08f, 1});
  canvas.Fill(Grow(SpriteCanvas::PolygonShape(StarPoints({64, 63}, 26, 12)), 1), {0.93f, 0.60f, 0.08f, 1});
  canvas.Fill(SpriteCanvas::LineShape({38, 34}, {48, 26}, 8), {1, 1, 1, 0.55f});
  return canvas.Finish();
}

SpriteImage Lock() {
  const Distance ring = SpriteCanvas::RingShape({64, 50}, 22, 12);
  // Taking the maximum intersects the ring with the half-plane above y = 60. The cut ends lie
  // inside the body, which starts at y = 54, so no gap shows.
  const Distance shackle = [ring](glm::vec2 p) { return std::max(ring(p), p.y - 60); };
  const Distance body = SpriteCanvas::RoundedRectShape({28, 54}, {100, 116}, 12);
  const Distance keyhole =
      Union({SpriteCanvas::CircleShape({64, 80}, 8), SpriteCanvas::LineShape({64, 82}, {64, 98}, 8)});
  const Distance shape = Union({shackle, body});
  return Icon(Subtract(shape, keyhole));
}

SpriteImage Play() { return Icon(Grow(SpriteCanvas::PolygonShape({{46, 34}, {46, 94}, {96, 64}}), 6)); }

SpriteImage Gear() {
  std::vector<Distance> parts{SpriteCanvas::CircleShape({64, 64}, 36)};
  for (int i = 0; i < 8; ++i) {
    const float angle = kPi * static_cast<float>(i) / 4;
    const glm::vec2 dir{std::cos(angle), std::sin(angle)};
    // Teeth start at radius 30, inside the disc of radius 36, so they join it without a gap. For i
    // = 0 the tooth runs from (94, 64) to (112, 64).
    parts.push_back(SpriteCanvas::LineShape(glm::vec2(64) + dir * 30.0f, glm::vec2(64) + dir * 48.0f, 18));
  }
  const Distance gear = Union(std::move(parts));
  const Distance hole = SpriteCanvas::CircleShape({64, 64}, 14);
  return Icon(Subtract(gear, hole));
}

SpriteImage House() {
  const Distance roof = Grow(SpriteCanvas::PolygonShape({{64, 20}, {112, 62}, {16, 62}}), 5);
  const Distance body = SpriteCanvas::RoundedRectShape({28, 56}, {100, 112}, 6);
  // Reaches y = 120, past the body's bottom at 112, so the doorway is open below and its lower
  // rounded corners never show.
  const Distance door = SpriteCanvas::RoundedRectShape({54, 78}, {74, 120}, 4);
  const Distance house = Union({roof, body});
  return Icon(Subtract(house, door));
}

SpriteImage Arrow() {
  return Icon(
      Grow(SpriteCanvas::PolygonShape({{64, 16}, {106, 60}, {80, 60}, {80, 110}, {48, 110}, {48, 60}, {22, 60}}), 4));
}

SpriteImage Hand() {
  // One union rather than separate icons' fills, so the outline follows the whole hand and draws
  // no lines between fingers and palm.
  return Icon(Union({SpriteCanvas::LineShape({56, 22}, {56, 72}, 22),
                     SpriteCanvas::RoundedRectShape({38, 62}, {98, 116}, 16), SpriteCanvas::CircleShape({73, 66}, 11),
                     SpriteCanvas::CircleShape({88, 70}, 10), SpriteCanvas::LineShape({44, 88}, {28, 70}, 18)}));
}

SpriteImage Check() {
  return Icon(
      Union({SpriteCanvas::LineShape({28, 66}, {52, 90}, 18), SpriteCanvas::LineShape({52, 90}, {100, 38}, 18)}));
}

SpriteImage Cross() {
  return Icon(
      Union({SpriteCanvas::LineShape({36, 36}, {92, 92}, 18), SpriteCanvas::LineShape({92, 36}, {36, 92}, 18)}));
}

SpriteImage Plus() {
  return Icon(
      Union({SpriteCanvas::LineShape({64, 28}, {64, 100}, 18), SpriteCanvas::LineShape({28, 64}, {100, 64}, 18)}));
}

SpriteImage JoystickBase() {
  SpriteCanvas canvas(256, 256);
  canvas.Circle({128, 128}, 124, {0, 0, 0, 0.22f});
  canvas.Fill(SpriteCanvas::RingShape({128, 128}, 119, 7), {1, 1, 1, 0.75f});
  return canvas.Finish();
}

SpriteImage JoystickKnob() {
  SpriteCanvas canvas(128, 128);
  // A shadow of the knob's own size, 8 pixels lower, so only a crescent shows beneath it.
  canvas.Circle({64, 70}, 54, {0, 0, 0, 0.25f});
  canvas.Circle({64, 62}, 54, kWhite);
  canvas.Fill(SpriteCanvas::RingShape({64, 62}, 40, 3), {0.82f, 0.84f, 0.88f, 1});
  return canvas.Finish();
}

}  // namespace

// Builds a new map on each call but paints nothing; drawing happens when a painter is invoked.
// Painters take no arguments, hence the lambdas that bind Raised's values.
std::map<std::string, SpriteLibrary::Painter> BuiltinSprites() {
  return {
      {"RoundedRect", RoundedRect},
      {"Panel", [] { return Raised(40, 8, 0.86f); }},
      {"Button", [] { return Raised(30, 12, 0.70f); }},
      {"Circle", Circle},
      {"Ring", Ring},
      {"Glow", Glow},
      {"Rays", Rays},
      {"Coin", Coin},
      {"Star", Star},
      {"Lock", Lock},
      {"Play", Play},
      {"Gear", Gear},
      {"House", House},
      {"Arrow", Arrow},
      {"Hand", Hand},
      {"Check", Check},
      {"Cross", Cross},
      {"Plus", Plus},
      {"JoystickBase", JoystickBase},
      {"JoystickKnob", JoystickKnob},
  };
}

SpriteImage FallbackSprite(std::string_view name) {
  // The match is a case-sensitive substring: "RedButton" gets the raised look, "button" the plain
  // rectangle. The numbers repeat those of the "Button" entry, so change both together to keep
  // them alike.
  return name.find("Button") != std::string_view::npos ? Raised(30, 12, 0.70f) : RoundedRect();
}

}  // namespace engine
