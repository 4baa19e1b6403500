/*
 * Paints button parts in layers, each call covering what was drawn before it. Shade supplies the
 * tones, so one body colour gives the rim, face and icon shadow. Coordinates are pixels with y
 * growing downwards.
 */
#include "game/sprites/ButtonArt.h"

#include <glm/glm.hpp>

#include "engine/gles/SpriteShapes.h"
#include "game/ui/UIBuilder.h"

namespace game::sprites {

using engine::SpriteCanvas;

// Up to 1 the factor scales the channels, above 1 its excess is the share of white mixed in: a
// channel of 0.5 becomes 0.31 at 0.62 and 0.61 at 1.22. Alpha is kept.
glm::vec4 Shade(glm::vec4 color, float factor) {
  const glm::vec3 rgb = factor <= 1 ? glm::vec3(color) * factor : glm::mix(glm::vec3(color), glm::vec3(1), factor - 1);
  return {rgb, color.a};
}

void PaintButtonBody(SpriteCanvas& canvas, glm::vec2 min, glm::vec2 max, float radius, float lip, glm::vec4 color) {
  constexpr float kRim = 4;
  canvas.RoundedRect(min, max, radius, Shade(color, 0.62f));
  // A body of 224 by 224 with a lip of 18 gets a face from 4 to 220 across and 4 to 206 down,
  // leaving the darker base visible around it.
  const glm::vec2 faceMin = min + kRim, faceMax{max.x - kRim, max.y - lip};
  const SpriteCanvas::Distance face = SpriteCanvas::RoundedRectShape(faceMin, faceMax, radius - kRim);
  canvas.FillGradient(face, faceMin.y, faceMax.y, Shade(color, 1.22f), Shade(color, 0.95f));
  // A soft sheen over the upper part of the face, following its outline.
  const float sheenBottom = faceMin.y + (faceMax.y - faceMin.y) * 0.42f;
  // Negative distances are inside, so the second shape keeps what lies above sheenBottom.
  canvas.FillGradient(
      engine::Intersect(engine::Grow(face, -5), [sheenBottom](glm::vec2 p) { return p.y - sheenBottom; }), faceMin.y,
      sheenBottom, {1, 1, 1, 0.24f}, {1, 1, 1, 0.04f});
}

void PaintWhiteIcon(SpriteCanvas& canvas, const SpriteCanvas::Distance& icon, glm::vec4 body) {
  canvas.Fill(engine::Moved(engine::Grow(icon, 2), {0, 5}), Shade(body, 0.55f));
  canvas.Fill(icon, ui::colors::kWhite);
}

void PaintAdTag(SpriteCanvas& canvas, glm::vec2 center, float size) {
  const glm::vec2 half(size / 2);
  canvas.RoundedRect(center - half, center + half, size * 0.26f, ui::colors::kWhite);
  const glm::vec2 inner = half - size * 0.09f;
  canvas.FillGradient(SpriteCanvas::RoundedRectShape(center - inner, center + inner, size * 0.19f), center.y - inner.y,
                      center.y + inner.y, Shade(ui::colors::kOrange, 1.15f), Shade(ui::colors::kOrange, 0.9f));
  const float s = size * 0.2f;
  canvas.Fill(
      engine::Grow(SpriteCanvas::PolygonShape({center + glm::vec2(-0.7f, -1) * s, center + glm::vec2(-0.7f, 1) * s,
                                               center + glm::vec2(1.0f, 0) * s}),
                   size * 0.04f),
      ui::colors::kWhite);
}

}  // namespace game::sprites
