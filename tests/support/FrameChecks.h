#pragma once
// Checks on rendered frames: how many colours a frame shows (a blank frame
// shows one or two), how many pixels changed between two frames inside a
// window rect, and where a world point shows in the frame.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>

#include <glm/glm.hpp>

#include "engine/gles/GlesRenderer.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasViewport.h"

namespace test {

inline int ColorsIn(const engine::FramePixels& frame) {
  std::set<std::uint32_t> colors;
  for (std::size_t i = 0; i < frame.rgba.size(); i += 4 * 7)
    colors.insert(frame.rgba[i] << 16 | frame.rgba[i + 1] << 8 | frame.rgba[i + 2]);
  return static_cast<int>(colors.size());
}

// Pixels that differ by more than a little, inside a window rect [min, max).
inline int ChangedPixels(const engine::FramePixels& a, const engine::FramePixels& b, glm::ivec2 min, glm::ivec2 max) {
  int changed = 0;
  for (int y = std::max(min.y, 0); y < std::min(max.y, a.height); ++y)
    for (int x = std::max(min.x, 0); x < std::min(max.x, a.width); ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * a.width + x) * 4;
      const int d = std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
                    std::abs(a.rgba[i + 2] - b.rgba[i + 2]);
      if (d > 24) ++changed;
    }
  return changed;
}

// The pixel of the frame (origin top-left) where a world point shows through
// the camera, in the letterboxed 3D view.
inline glm::ivec2 OnScreen(const engine::Camera& camera, glm::vec3 world, const engine::FramePixels& frame) {
  const glm::vec4 clip = camera.projectionMatrix() * camera.worldToCameraMatrix() * glm::vec4(world, 1);
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  const engine::CanvasViewport viewport = engine::CanvasViewport::Fit({frame.width, frame.height});
  return viewport.offset + glm::ivec2((ndc * glm::vec2(0.5f, -0.5f) + 0.5f) * glm::vec2(viewport.size));
}

}  // namespace test
