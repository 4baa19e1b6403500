/*
 * Draws one frame in layers: the bar colour over the whole drawable, then the camera's view or a
 * flat fill inside the letterboxed canvas rectangle, then the UI over it. Render records the
 * drawable size, which ReadPixels later uses to size its copy, and SaveScreenshot encodes that
 * copy as a PNG. A fence carried from one call to the next holds the CPU back when the GPU falls
 * behind.
 */
#include "engine/gles/GlesRenderer.h"

#include <cstring>

#include <GLES3/gl3.h>
#include <stb/stb_image_write.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/gles/CanvasRenderer.h"
#include "engine/gles/SpriteLibrary.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasViewport.h"

namespace engine {

GlesRenderer::GlesRenderer(Runtime& runtime, RendererOptions options)
    : m_options(std::move(options)),
      m_scene(std::make_unique<SceneRenderer>(m_options.scene)),
      m_canvas(
          std::make_unique<CanvasRenderer>(runtime.Subsystem<SpriteLibrary>(), FindFonts(m_options.fontDirectory))) {}

GlesRenderer::~GlesRenderer() {
  // A GL call, so the context must still be current when the renderer is destroyed.
  if (m_frameDrawn) glDeleteSync(m_frameDrawn);
}

void GlesRenderer::Render(glm::ivec2 drawableSize) {
  const double start = ThreadMilliseconds();
  m_stats = {};
  m_drawableSize = drawableSize;
  // glClear obeys the scissor box but not the viewport, so a scissor left on would keep the bars
  // from being cleared.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, drawableSize.x, drawableSize.y);
  glClearColor(m_options.barColor.r, m_options.barColor.g, m_options.barColor.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const CanvasViewport canvas = CanvasViewport::Fit(drawableSize);
  // With no canvas to draw, the frame ends here: the stats stay zero and an earlier fence is kept
  // for the next full frame.
  if (canvas.scale <= 0) return;
  const glm::ivec4 viewport = canvas.GlRect(drawableSize.y);
  if (const Camera* camera = Camera::main()) {
    m_scene->Render(*camera, viewport, m_stats);
  } else {
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
    const glm::vec3 empty = m_options.noCameraColor;
    glClearColor(empty.r, empty.g, empty.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  m_canvas->Render(viewport, m_stats);
  glDisable(GL_SCISSOR_TEST);
#ifndef __EMSCRIPTEN__  // the browser paces its frames, and WebGL cannot wait on a fence
  if (m_frameDrawn) {
    // Flushes this frame, then waits (a second at most) for the one before.
    constexpr GLuint64 kNanoseconds = 1'000'000'000;
    // The result is not checked: after a timeout the frame simply goes on. The new fence is made
    // only after this wait, so the wait is for the earlier frame.
    glClientWaitSync(m_frameDrawn, GL_SYNC_FLUSH_COMMANDS_BIT, kNanoseconds);
    glDeleteSync(m_frameDrawn);
  }
  m_frameDrawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
#endif
  m_stats.cpuMilliseconds = ThreadMilliseconds() - start;
}

FramePixels GlesRenderer::ReadPixels() const {
  FramePixels frame{m_drawableSize.x, m_drawableSize.y, {}};
  frame.rgba.resize(static_cast<std::size_t>(frame.width) * frame.height * 4);
  if (frame.rgba.empty()) return frame;
  // Rows must be packed tightly to fit the buffer. At an alignment of 8, a picture 3 pixels wide
  // would take 16 bytes a row instead of 12.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.rgba.data());
  // GL counts rows from the bottom.
  const std::size_t row = static_cast<std::size_t>(frame.width) * 4;
  std::vector<std::uint8_t> swap(row);
  // The middle row of an odd height stays put: with 5 rows, 0 and 4 swap, then 1 and 3.
  for (int y = 0; y < frame.height / 2; ++y) {
    std::uint8_t* top = frame.rgba.data() + y * row;
    std::uint8_t* bottom = frame.rgba.data() + (frame.height - 1 - y) * row;
    std::memcpy(swap.data(), top, row);
    std::memcpy(top, bottom, row);
    std::memcpy(bottom, swap.data(), row);
  }
  // Blending can leave any alpha in the framebuffer, which would show as transparency in the PNG.
  for (std::size_t i = 3; i < frame.rgba.size(); i += 4) frame.rgba[i] = 255;
  return frame;
}

bool GlesRenderer::SaveScreenshot(const std::filesystem::path& file) const {
  const FramePixels frame = ReadPixels();
  if (frame.rgba.empty()) {
    Log::Error("screenshot: nothing has been rendered yet");
    return false;
  }
  if (!stbi_write_png(file.string().c_str(), frame.width, frame.height, 4, frame.rgba.data(), frame.width * 4)) {
    Log::Error("screenshot: cannot write '" + file.string() + "'");
    return false;
  }
  return true;
}

}  // namespace engine
