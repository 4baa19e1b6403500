#pragma once
// GlesRenderer: draws a frame into the current GLES 3 context's drawable:
// bars around the letterboxed canvas, the 3D view of Camera::main() inside
// it (noCameraColor when there is no main camera), then the UI
// canvases. Construct it once the platform has made the context current; it
// needs the DejaVu fonts (see FindFonts) and throws when they or the shaders
// are missing.
//
// The app calls Render from the runtime's Render phase and presents the
// frame afterwards; SaveScreenshot and ReadPixels read what Render drew, so
// call them before the platform presents. Outside the browser, Render
// returns once the frame before has been drawn, so that at most one frame
// waits behind the one drawing, as a swap interval would keep it: offscreen,
// a driver that draws on the CPU (llvmpipe) would otherwise queue frame upon
// frame, each holding its draws binned to tiles (tens of MB).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gles/RenderStats.h"
#include "engine/gles/SceneRenderer.h"

namespace engine {

class CanvasRenderer;
class Runtime;

struct RendererOptions {
  SceneSettings scene;
  std::filesystem::path fontDirectory;  // empty: the usual font folders
  glm::vec3 barColor{0.08f, 0.08f, 0.10f};
  glm::vec3 noCameraColor{0.30f, 0.36f, 0.48f};  // behind the UI when no camera is tagged "MainCamera"
};

struct FramePixels {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top
};

class GlesRenderer {
 public:
  GlesRenderer(Runtime& runtime, RendererOptions options = {});
  ~GlesRenderer();
  GlesRenderer(const GlesRenderer&) = delete;
  GlesRenderer& operator=(const GlesRenderer&) = delete;

  // drawableSize: the framebuffer's size in pixels.
  void Render(glm::ivec2 drawableSize);
  // The last frame's cost.
  const RenderStats& stats() const { return m_stats; }
  SceneRenderer& scene() { return *m_scene; }

  FramePixels ReadPixels() const;
  // Writes the frame as a PNG; false (and an error logged) when it cannot.
  bool SaveScreenshot(const std::filesystem::path& file) const;

 private:
  RendererOptions m_options;
  std::unique_ptr<SceneRenderer> m_scene;
  std::unique_ptr<CanvasRenderer> m_canvas;
  glm::ivec2 m_drawableSize{0, 0};
  RenderStats m_stats;
  GLsync m_frameDrawn = nullptr;  // signalled when the last frame is drawn
};

}  // namespace engine
