#pragma once
// CanvasRenderer: draws the UI canvases over the 3D view, in the canvases'
// drawing order (Canvas::GraphicsInDrawOrder), into the letterboxed canvas
// viewport of the current framebuffer.
//
// - Image: its sprite from the SpriteLibrary (empty name: a plain rectangle),
//   tinted by its colour; nine-sliced when the sprite has a border; filled
//   images show their horizontal or radial part.
// - Text: DejaVu Sans (Bold for bold text and <b>) through signed distance
//   fields, with the rich-text tags (see RichText); <i> leans the glyphs.
// - Buttons: a pressed button and everything drawn under it shrink a little
//   and darken; one that is not interactable is greyed.
// - A PageSnapList clips what is drawn under it to its rect.
// Rotation and scale of the RectTransforms apply. All of it is one texture
// atlas, so a canvas costs a draw call per change of clipping.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include "engine/gles/Font.h"
#include "engine/gles/GlProgram.h"
#include "engine/gles/RenderStats.h"
#include "engine/gles/TextLayout.h"
#include "engine/ui/Rect.h"

namespace engine {

class Graphic;
class Image;
class SpriteLibrary;
class Text;

class CanvasRenderer {
 public:
  // The atlas is as wide as the widest and starts a quarter as tall; it doubles
  // its height, up to square, when what a frame draws does not fit.
  static constexpr int kAtlasWidth = 2048;
  static constexpr int kAtlasFirstHeight = 512;

  CanvasRenderer(SpriteLibrary& sprites, const FontFiles& fonts);
  ~CanvasRenderer();
  CanvasRenderer(const CanvasRenderer&) = delete;
  CanvasRenderer& operator=(const CanvasRenderer&) = delete;

  // viewport: the canvas in GL pixels (x, y from the bottom-left, width, height).
  void Render(glm::ivec4 viewport, RenderStats& stats);

 private:
  struct Vertex {
    glm::vec2 position;  // canvas units
    glm::vec2 uv;
    glm::vec4 color;  // straight alpha
    float text;       // 1: a distance-field glyph
  };
  struct AtlasEntry {
    glm::vec2 uvMin, uvMax;
    glm::ivec2 size;         // pixels
    float border = 0;        // nine-slice border, pixels
    glm::vec2 offset{0, 0};  // glyphs: from the pen, bake pixels
  };
  struct Look {
    glm::mat3 toCanvas;
    glm::vec4 color;
  };
  struct CachedText {
    TextBlock block;
    bool used = true;
  };
  struct Skyline {
    int x, y, width;  // pixels: the atlas is filled up to y from x to x + width
  };
  // Draws under a clipping rect from first (a vertex index) on.
  struct Span {
    std::size_t first;
    std::optional<Rect> clip;
  };

  AtlasEntry* Place(const std::string& key, int width, int height, const std::uint8_t* rgba);
  const AtlasEntry* Sprite(const std::string& name);
  const AtlasEntry* Glyph(char32_t codepoint, bool bold);
  void ResetAtlas(int height);
  void AddGraphics();
  Look LookOf(const Graphic& graphic) const;
  // lean shifts the top edge right by lean times the height (italics).
  void AddQuad(const glm::mat3& toCanvas, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
               glm::vec4 color, float text = 0, float lean = 0);
  void AddImage(const Image& image, const Look& look);
  void AddText(const Text& text, const Look& look);

  SpriteLibrary& m_sprites;
  Font m_regular, m_bold;
  std::unique_ptr<GlProgram> m_program;
  GLuint m_atlas = 0, m_vao = 0, m_vbo = 0;
  std::map<std::string, AtlasEntry> m_entries;
  int m_atlasHeight = 0;
  std::vector<Skyline> m_skyline;
  bool m_atlasFull = false;
  bool m_overfull = false;  // full at its largest, after a rebuild: warned once
  std::uint64_t m_spriteRevision = 0;
  std::map<std::string, CachedText> m_texts;
  std::vector<Vertex> m_vertices;
  std::vector<Span> m_spans;
};

}  // namespace engine
