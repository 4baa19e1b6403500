/*
 * Fit computes the letterboxed viewport once, and the two mappings convert points through its
 * offset and size.
 */
#include "engine/ui/CanvasViewport.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine {

CanvasViewport CanvasViewport::Fit(glm::ivec2 windowSize) {
  if (windowSize.x <= 0 || windowSize.y <= 0) return {};
  const glm::vec2 reference = Canvas::kReferenceSize;
  // The smaller ratio makes both axes fit: a 1920 x 1080 window gives min(1.778, 0.5625), so the
  // size is 608 x 1080 and the offset 656, 0.
  const float scale =
      std::min(static_cast<float>(windowSize.x) / reference.x, static_cast<float>(windowSize.y) / reference.y);
  const glm::ivec2 size{static_cast<int>(std::lround(reference.x * scale)),
                        static_cast<int>(std::lround(reference.y * scale))};
  return {(windowSize - size) / 2, size, scale};
}

glm::vec2 CanvasViewport::ToCanvas(glm::vec2 windowPoint) const {
  if (scale <= 0) return {0, 0};
  // Dividing by the rounded size, not by scale, puts the canvas edges exactly on the viewport's
  // pixel edges.
  return (windowPoint - glm::vec2(offset)) / glm::vec2(size) * Canvas::kReferenceSize;
}

glm::vec2 CanvasViewport::ToWindow(glm::vec2 canvasPoint) const {
  return glm::vec2(offset) + canvasPoint / Canvas::kReferenceSize * glm::vec2(size);
}

}  // namespace engine
