/*
 * Rasterises antialiased shapes into a float RGBA buffer and converts it to 8-bit pixels. A shape
 * is a function giving the signed distance in pixels from a point to its edge, negative inside;
 * the shape builders return such functions, and the drawing calls evaluate them at each pixel
 * centre. The buffer holds premultiplied colour, while the colours passed in are straight, so
 * drawing multiplies them by their alpha. Calls take effect in order: a cut removes only what was
 * drawn before it.
 */
#include "engine/gles/SpriteCanvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

namespace engine {

namespace {

// Turns a distance into an edge one pixel wide: -0.5 or less gives 1, 0 gives 0.5, and 0.5 or more
// gives 0.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

glm::vec2 PixelCentre(int x, int y) { return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}; }

}  // namespace

SpriteCanvas::SpriteCanvas(int width, int height) : m_width(width), m_height(height) {
  if (width <= 0 || height <= 0)
    throw std::invalid_argument("SpriteCanvas: the size must be positive, not " + std::to_string(width) + " x " +
                                std::to_string(height));
  m_pixels.assign(static_cast<std::size_t>(width) * height, glm::vec4(0));
}

void SpriteCanvas::Blend(const Distance& shape, const std::function<glm::vec4(glm::vec2)>& color) {
  for (int y = 0; y < m_height; ++y)
    for (int x = 0; x < m_width; ++x) {
      const glm::vec2 p = PixelCentre(x, y);
      const float cover = Coverage(shape(p));
      if (cover <= 0) continue;
      const glm::vec4 c = color(p);
      const glm::vec4 source{glm::vec3(c) * c.a * cover, c.a * cover};
      glm::vec4& pixel = m_pixels[static_cast<std::size_t>(y) * m_width + x];
      // Premultiplied source-over: alpha 0.5 at cover 0.5 gives a source alpha of 0.25, so 0.75 of
      // the old pixel stays.
      pixel = source + pixel * (1 - source.a);
    }
}

void SpriteCanvas::Fill(const Distance& shape, glm::vec4 color) {
  Blend(shape, [color](glm::vec2) { return color; });
}

void SpriteCanvas::FillGradient(const Distance& shape, float minY, float maxY, glm::vec4 top, glm::vec4 bottom) {
  // The floor keeps the division below finite when minY and maxY are equal or swapped.
  const float span = std::max(maxY - minY, 1e-3f);
  Blend(shape, [&](glm::vec2 p) { return glm::mix(top, bottom, std::clamp((p.y - minY) / span, 0.0f, 1.0f)); });
}

void SpriteCanvas::Cut(const Distance& shape) {
  // Scaling all four channels together keeps the pixel premultiplied.
  for (int y = 0; y < m_height; ++y)
    for (int x = 0; x < m_width; ++x)
      m_pixels[static_cast<std::size_t>(y) * m_width + x] *= 1 - Coverage(shape(PixelCentre(x, y)));
}

// Overwrites every pixel, alpha included, instead of blending over it.
void SpriteCanvas::Paint(const std::function<glm::vec4(glm::vec2)>& color) {
  for (int y = 0; y < m_height; ++y)
    for (int x = 0; x < m_width; ++x) {
      const glm::vec4 c = color(PixelCentre(x, y));
      m_pixels[static_cast<std::size_t>(y) * m_width + x] = {glm::vec3(c) * c.a, c.a};
    }
}

SpriteCanvas::Distance SpriteCanvas::CircleShape(glm::vec2 center, float radius) {
  return [=](glm::vec2 p) { return glm::distance(p, center) - radius; };
}

SpriteCanvas::Distance SpriteCanvas::RingShape(glm::vec2 center, float radius, float thickness) {
  // The thickness straddles the radius: radius 10 and thickness 4 cover 8 to 12.
  return [=](glm::vec2 p) { return std::abs(glm::distance(p, center) - radius) - thickness / 2; };
}

SpriteCanvas::Distance SpriteCanvas::RoundedRectShape(glm::vec2 min, glm::vec2 max, float radius) {
  const glm::vec2 center = (min + max) * 0.5f;
  const glm::vec2 half = (max - min) * 0.5f;
  // A radius beyond half the shorter side would break the corners: a 10 x 4 box asked for 5 gets
  // 2.
  radius = std::min({radius, half.x, half.y});
  return [=](glm::vec2 p) {
    const glm::vec2 q = glm::abs(p - center) - half + radius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  };
}

SpriteCanvas::Distance SpriteCanvas::PolygonShape(std::vector<glm::vec2> points) {
  if (points.size() < 3) throw std::invalid_argument("SpriteCanvas: a polygon needs three points");
  return [points = std::move(points)](glm::vec2 p) {
    float nearest = 1e30f;
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const glm::vec2 a = points[j], b = points[i];
      const glm::vec2 edge = b - a;
      const float t = std::clamp(glm::dot(p - a, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
      nearest = std::min(nearest, glm::distance(p, a + edge * t));
      // Even-odd test: each edge crossed to the right of p flips the result. The unequal
      // comparisons count a shared vertex once and skip horizontal edges, which would divide by
      // zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * edge.x) inside = !inside;
    }
    return inside ? -nearest : nearest;
  };
}

SpriteCanvas::Distance SpriteCanvas::LineShape(glm::vec2 a, glm::vec2 b, float thickness) {
  return [=](glm::vec2 p) {
    const glm::vec2 edge = b - a;
    const float length2 = glm::dot(edge, edge);
    // Clamping rounds the ends; a line of zero length becomes a dot.
    const float t = length2 > 0 ? std::clamp(glm::dot(p - a, edge) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + edge * t) - thickness / 2;
  };
}

SpriteImage SpriteCanvas::Finish(float border) const {
  SpriteImage image{m_width, m_height, {}, border};
  image.rgba.reserve(m_pixels.size() * 4);
  // The bytes stay premultiplied, row 0 first; 0.5 becomes 128.
  for (const glm::vec4& pixel : m_pixels)
    for (int c = 0; c < 4; ++c)
      image.rgba.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(pixel[c], 0.0f, 1.0f) * 255)));
  return image;
}

}  // namespace engine
