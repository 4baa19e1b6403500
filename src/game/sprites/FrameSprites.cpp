// White frames: every shade is a grey level, so a builder's tint gives the
// colour and the lighter top, darker lip and inner shadows keep their depth.
#include <cmath>

#include <glm/glm.hpp>

#include "engine/gles/SpriteShapes.h"
#include "game/sprites/SpriteSets.h"

namespace game::sprites {

namespace {

using engine::SpriteCanvas;
using engine::SpriteImage;

constexpr float kPi = 3.14159265358979f;

glm::vec4 Grey(float level, float alpha = 1) { return {level, level, level, alpha}; }

// Banners, cards and plates: a flat face over a thin lip.
SpriteImage RoundedPanel() {
  SpriteCanvas canvas(96, 96);
  canvas.RoundedRect({0, 0}, {96, 96}, 28, Grey(0.8f));
  canvas.FillGradient(SpriteCanvas::RoundedRectShape({0, 0}, {96, 90}, 28), 0, 90, Grey(1), Grey(0.94f));
  return canvas.Finish(36);
}

// The labelled button: a dark rim and a deep lip around a face lit from the top.
SpriteImage RoundedButton() {
  SpriteCanvas canvas(112, 112);
  canvas.RoundedRect({0, 0}, {112, 112}, 36, Grey(0.6f));
  const SpriteCanvas::Distance face = SpriteCanvas::RoundedRectShape({4, 4}, {108, 98}, 32);
  canvas.FillGradient(face, 4, 98, Grey(1), Grey(0.86f));
  return canvas.Finish(44);
}

// A groove: darker along its top edge, as if sunk into the panel.
SpriteImage SliderTrack() {
  SpriteCanvas canvas(96, 44);
  const SpriteCanvas::Distance groove = SpriteCanvas::RoundedRectShape({0, 0}, {96, 44}, 22);
  canvas.Fill(groove, Grey(1));
  canvas.Fill(engine::Subtract(groove, SpriteCanvas::RoundedRectShape({0, 6}, {96, 50}, 22)), Grey(0.72f));
  return canvas.Finish(22);
}

// The bar inside the groove: a lit top and a darker lower half.
SpriteImage SliderFill() {
  SpriteCanvas canvas(96, 44);
  const SpriteCanvas::Distance bar = SpriteCanvas::RoundedRectShape({0, 0}, {96, 44}, 22);
  canvas.Fill(bar, Grey(0.82f));
  canvas.Fill(SpriteCanvas::RoundedRectShape({0, 0}, {96, 34}, 20), Grey(1));
  canvas.Fill(SpriteCanvas::RoundedRectShape({16, 7}, {80, 13}, 3), Grey(1, 0.6f));
  return canvas.Finish(22);
}

// The frame around the chosen skin card; its inner edge follows the card's corners.
SpriteImage CardBorder() {
  SpriteCanvas canvas(128, 128);
  const SpriteCanvas::Distance outer = SpriteCanvas::RoundedRectShape({0, 0}, {128, 128}, 44);
  const SpriteCanvas::Distance hole = SpriteCanvas::RoundedRectShape({13, 13}, {115, 115}, 32);
  canvas.Fill(engine::Subtract(outer, hole), Grey(1));
  canvas.Fill(engine::Subtract(SpriteCanvas::RoundedRectShape({9, 9}, {119, 119}, 36), hole), Grey(0.82f));
  return canvas.Finish(52);
}

// The stick's ring: a shaded disc, a rim and four arrows for the directions.
SpriteImage JoystickRing() {
  SpriteCanvas canvas(256, 256);
  const glm::vec2 center(128);
  canvas.Circle(center, 124, {0, 0, 0, 0.28f});
  canvas.Fill(SpriteCanvas::RingShape(center, 118, 8), Grey(1));
  for (int i = 0; i < 4; ++i) {
    const float angle = kPi / 2 * static_cast<float>(i);
    const glm::vec2 out{std::cos(angle), std::sin(angle)}, side{-out.y, out.x};
    const glm::vec2 tip = center + out * 100.0f, base = center + out * 80.0f;
    canvas.Fill(engine::Grow(SpriteCanvas::PolygonShape({tip, base + side * 16.0f, base - side * 16.0f}), 2),
                Grey(1, 0.85f));
  }
  return canvas.Finish();
}

// The stick's and the sliders' thumb: a white knob over its shadow.
SpriteImage Knob() {
  SpriteCanvas canvas(128, 128);
  canvas.Circle({64, 67}, 59, {0, 0, 0, 0.28f});
  canvas.FillGradient(SpriteCanvas::CircleShape({64, 61}, 59), 2, 120, Grey(1), Grey(0.86f));
  canvas.Fill(SpriteCanvas::RingShape({64, 61}, 40, 4), Grey(0.78f));
  return canvas.Finish();
}

// The win panel's reward needle, pointing up from its hub at the bottom: a
// blade that narrows to a rounded tip, stretched to the needle's length.
SpriteImage Needle() {
  SpriteCanvas canvas(32, 256);
  canvas.Fill(engine::Grow(SpriteCanvas::PolygonShape({{16, 8}, {26, 248}, {6, 248}}), 4), Grey(1));
  canvas.Fill(SpriteCanvas::LineShape({16, 24}, {16, 200}, 3), Grey(0.8f));
  return canvas.Finish();
}

}  // namespace

Painters FrameSprites() {
  return {
      {"RoundedPanel", RoundedPanel}, {"RoundedButton", RoundedButton}, {"SliderTrack", SliderTrack},
      {"SliderFill", SliderFill},     {"SliderHandle", Knob},           {"CardBorder", CardBorder},
      {"JoystickRing", JoystickRing}, {"JoystickHandle", Knob},         {"Needle", Needle},
  };
}

}  // namespace game::sprites
