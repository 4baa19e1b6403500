#pragma once
// CanvasViewport: where the 1080 x 1920 reference canvas lands in a window or
// drawable: scaled to fit, centred, with bars on the two other sides
// (letterboxed). Window points have their origin at the top-left, y down, as
// the canvas.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

struct CanvasViewport {
  glm::ivec2 offset{0, 0};  // the canvas's top-left corner, in pixels
  glm::ivec2 size{0, 0};    // the canvas, in pixels
  float scale = 0;          // pixels per canvas unit

  // An empty viewport (scale 0) for a window with no area.
  static CanvasViewport Fit(glm::ivec2 windowSize);

  glm::vec2 ToCanvas(glm::vec2 windowPoint) const;
  glm::vec2 ToWindow(glm::vec2 canvasPoint) const;
  // x, y (from the bottom-left, as GL counts), width, height.
  glm::ivec4 GlRect(int windowHeight) const { return {offset.x, windowHeight - offset.y - size.y, size.x, size.y}; }
};

}  // namespace engine
