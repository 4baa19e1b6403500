#pragma once
// SpriteCanvas: paints sprites and textures in code. Shapes are given in
// pixels (origin top-left, y down) and drawn over what is there with
// antialiased edges; Cut erases. Finish gives the picture as a SpriteImage
// with premultiplied alpha, the form the UI renderer blends.
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

struct SpriteImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // premultiplied, rows from the top
  // Nine-slice border in pixels on each side: the corners keep their size
  // (one pixel per canvas unit) and the edges and middle stretch. 0 stretches
  // the whole picture.
  float border = 0;
};

class SpriteCanvas {
 public:
  // Signed distance to a shape's edge in pixels, negative inside.
  using Distance = std::function<float(glm::vec2)>;

  SpriteCanvas(int width, int height);

  int width() const { return m_width; }
  int height() const { return m_height; }

  void Fill(const Distance& shape, glm::vec4 color);
  // Colour from top at the shape's minY to bottom at its maxY.
  void FillGradient(const Distance& shape, float minY, float maxY, glm::vec4 top, glm::vec4 bottom);
  void Cut(const Distance& shape);
  // Sets each pixel from a function of its centre (textures).
  void Paint(const std::function<glm::vec4(glm::vec2)>& color);

  void Circle(glm::vec2 center, float radius, glm::vec4 color) { Fill(CircleShape(center, radius), color); }
  void RoundedRect(glm::vec2 min, glm::vec2 max, float radius, glm::vec4 color) {
    Fill(RoundedRectShape(min, max, radius), color);
  }
  void Polygon(std::vector<glm::vec2> points, glm::vec4 color) { Fill(PolygonShape(std::move(points)), color); }
  // A stroke with round caps.
  void Line(glm::vec2 a, glm::vec2 b, float thickness, glm::vec4 color) { Fill(LineShape(a, b, thickness), color); }

  static Distance CircleShape(glm::vec2 center, float radius);
  static Distance RingShape(glm::vec2 center, float radius, float thickness);
  static Distance RoundedRectShape(glm::vec2 min, glm::vec2 max, float radius);
  static Distance PolygonShape(std::vector<glm::vec2> points);
  static Distance LineShape(glm::vec2 a, glm::vec2 b, float thickness);

  SpriteImage Finish(float border = 0) const;

 private:
  void Blend(const Distance& shape, const std::function<glm::vec4(glm::vec2)>& color);

  int m_width, m_height;
  std::vector<glm::vec4> m_pixels;  // premultiplied
};

}  // namespace engine
