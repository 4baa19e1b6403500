/*
 * Turns the UI graphics of a frame into one list of textured triangles and draws it from a single
 * atlas texture. Render drives it: AddGraphics walks the graphics in drawing order, LookOf settles
 * transform and colour, and AddImage and AddText append vertices, packing sprites and glyphs into
 * the atlas on first use. Vertices carry atlas coordinates, so a ResetAtlas makes the list stale
 * and AddGraphics has to run again before drawing. Place reports lack of room through m_atlasFull,
 * which Render answers with such a rebuild.
 */
#include "engine/gles/CanvasRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gles/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageSnapList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// Texels added to each entry's width and height. Place shifts the picture by half of it, so one
// empty texel lies on each side.
constexpr int kPadding = 2;
constexpr float kPressedScale = 0.95f;
constexpr float kItalicLean = 0.2f;

// Maps canvas units, y down, to clip space, y up: (0, 0) becomes (-1, 1) and (540, 960) becomes
// (0, 0). The 1080 by 1920 here has to agree with Canvas::kReferenceSize, which Render uses for
// the clip rects.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_text;
out vec2 v_uv;
out vec4 v_color;
out float v_text;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_text = a_text;
  gl_Position = vec4(a_position.x / 1080.0 * 2.0 - 1.0, 1.0 - a_position.y / 1920.0 * 2.0, 0.0, 1.0);
}
)";

// Both branches multiply by a premultiplied colour, as the blend function in Render expects. For
// text the alpha channel is a distance with the edge near 0.5; fwidth makes the soft edge follow
// the drawn scale, and the 0.004 floor keeps the two smoothstep limits apart where the distance is
// flat.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
in float v_text;
uniform sampler2D u_atlas;
out vec4 fragColor;
void main() {
  vec4 texel = texture(u_atlas, v_uv);
  vec4 color = vec4(v_color.rgb * v_color.a, v_color.a);
  if (v_text > 0.5) {
    float d = texel.a;
    float w = max(fwidth(d) * 0.7, 0.004);
    fragColor = color * smoothstep(0.5 - w, 0.5 + w, d);
  } else {
    fragColor = texel * color;
  }
}
)";

glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) { return glm::vec2(m * glm::vec3(p, 1)); }

// Moves the colour three quarters of the way to its luminance, then dims it; alpha stays. Pure red
// has luminance 0.3 and becomes about (0.43, 0.20, 0.20).
glm::vec4 Greyed(glm::vec4 c) {
  const float grey = glm::dot(glm::vec3(c), glm::vec3(0.3f, 0.59f, 0.11f));
  return {glm::mix(glm::vec3(c), glm::vec3(grey), 0.75f) * 0.9f, c.a};
}

}  // namespace

// Needs a current GL context, and keeps a reference to sprites, which must outlive the renderer.
CanvasRenderer::CanvasRenderer(SpriteLibrary& sprites, const FontFiles& fonts)
    : m_sprites(sprites),
      m_regular(fonts.regular),
      m_bold(fonts.bold),
      m_program(std::make_unique<GlProgram>("canvas", kVertex, kFragment)) {
  glGenTextures(1, &m_atlas);
  glBindTexture(GL_TEXTURE_2D, m_atlas);
  // The atlas has no mipmaps, and GL's default minifying filter would need them for the texture to
  // be complete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenVertexArrays(1, &m_vao);
  glGenBuffers(1, &m_vbo);
  glBindVertexArray(m_vao);
  glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  // Each pointer call records the buffer bound at that moment in the vertex array, so m_vbo has to
  // be bound first. The locations match those in kVertex.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, text)));
  glBindVertexArray(0);
  ResetAtlas(kAtlasFirstHeight);
}

CanvasRenderer::~CanvasRenderer() {
  glDeleteTextures(1, &m_atlas);
  glDeleteBuffers(1, &m_vbo);
  glDeleteVertexArrays(1, &m_vao);
}

// Drops every entry, so AtlasEntry pointers and the coordinates already in m_vertices no longer
// hold afterwards.
void CanvasRenderer::ResetAtlas(int height) {
  // Cleared, not only forgotten: entries are sampled with a linear filter, so
  // the padding around each must be empty, and after a rebuild it would still
  // hold the edges of whatever was there before (hairline boxes around letters).
  // In bands, so that clearing needs no second atlas on the heap.
  constexpr int kBand = 64;
  const std::vector<std::uint8_t> clear(static_cast<std::size_t>(kAtlasWidth) * kBand * 4, 0);
  glBindTexture(GL_TEXTURE_2D, m_atlas);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kAtlasWidth, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  for (int y = 0; y < height; y += kBand)
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, kAtlasWidth, std::min(kBand, height - y), GL_RGBA, GL_UNSIGNED_BYTE,
                    clear.data());
  m_atlasHeight = height;
  m_entries.clear();
  // An empty atlas is one skyline segment at height 0 across the full width.
  m_skyline.assign(1, Skyline{0, 0, kAtlasWidth});
  m_atlasFull = false;
  // AddImage looks this entry up with at(), so it must exist after each reset. Being placed first,
  // it finds the atlas empty.
  const std::vector<std::uint8_t> white(4 * 4 * 4, 255);
  Place("white", 4, 4, white.data());
}

// Returns null and sets m_atlasFull when there is no room. Otherwise the pointer stays good until
// the next ResetAtlas, since inserting into a std::map does not move its other elements.
CanvasRenderer::AtlasEntry* CanvasRenderer::Place(const std::string& key, int width, int height,
                                                  const std::uint8_t* rgba) {
  // Skyline packing: m_skyline is the atlas's filled height across its width,
  // left to right; an entry goes where its top edge comes lowest.
  const int w = width + kPadding, h = height + kPadding;
  std::size_t best = m_skyline.size();
  int bestY = 0;
  // Segments are sorted by x, so once one start leaves too little width to the right edge, the
  // later ones do too.
  for (std::size_t i = 0; i < m_skyline.size() && m_skyline[i].x + w <= kAtlasWidth; ++i) {
    // The entry rests on the highest segment beneath it: over segments filled to 6 and 40 it
    // starts at 40.
    int y = 0;
    for (std::size_t j = i; j < m_skyline.size() && m_skyline[j].x < m_skyline[i].x + w; ++j)
      y = std::max(y, m_skyline[j].y);
    // The strict comparison keeps the leftmost of equally low places.
    if (y + h <= m_atlasHeight && (best == m_skyline.size() || y < bestY)) best = i, bestY = y;
  }
  if (best == m_skyline.size()) {
    m_atlasFull = true;
    return nullptr;
  }
  const int left = m_skyline[best].x, right = left + w;
  // Puts in the new segment, then removes or trims the old ones beneath it, so that segments stay
  // sorted and cover the width without overlap. After a reset, the 4 x 4 white entry takes 6 x 6:
  // {0, 0, 2048} becomes {0, 6, 6} and {6, 0, 2042}.
  m_skyline.insert(m_skyline.begin() + static_cast<std::ptrdiff_t>(best), Skyline{left, bestY + h, w});
  for (auto next = m_skyline.begin() + static_cast<std::ptrdiff_t>(best) + 1;
       next != m_skyline.end() && next->x < right;) {
    if (next->x + next->width <= right) {
      next = m_skyline.erase(next);
    } else {
      next->width -= right - next->x;
      next->x = right;
      break;
    }
  }
  const glm::ivec2 at = glm::ivec2(left, bestY) + kPadding / 2;
  glBindTexture(GL_TEXTURE_2D, m_atlas);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // A glyph without outline uploads nothing but still gets an entry, so it is not baked again on
  // the next lookup.
  if (width > 0 && height > 0)
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // Coordinates are fractions of the present height, which is why the atlas can't grow without
  // placing everything anew.
  const glm::vec2 atlas(kAtlasWidth, m_atlasHeight);
  AtlasEntry entry{glm::vec2(at) / atlas, glm::vec2(at + glm::ivec2(width, height)) / atlas, {width, height}};
  return &m_entries.insert_or_assign(key, entry).first->second;
}

// The prefix keeps a sprite named "white" apart from the renderer's own entry of that name.
// Returns null when the atlas has no room.
const CanvasRenderer::AtlasEntry* CanvasRenderer::Sprite(const std::string& name) {
  const std::string key = "sprite:" + name;
  if (auto found = m_entries.find(key); found != m_entries.end()) return &found->second;
  const SpriteImage& image = m_sprites.Get(name);
  AtlasEntry* entry = Place(key, image.width, image.height, image.rgba.data());
  if (entry) entry->border = image.border;
  return entry;
}

// One bake per codepoint and weight serves all font sizes, so the size is not part of the key.
const CanvasRenderer::AtlasEntry* CanvasRenderer::Glyph(char32_t codepoint, bool bold) {
  const std::string key =
      std::string(bold ? "bold:" : "regular:") + std::to_string(static_cast<std::uint32_t>(codepoint));
  if (auto found = m_entries.find(key); found != m_entries.end()) return &found->second;
  const GlyphSdf glyph = (bold ? m_bold : m_regular).Bake(codepoint);
  // Colour channels stay 255 and the distance goes into alpha, where the fragment shader reads it;
  // this lets glyphs share the RGBA atlas with sprites.
  std::vector<std::uint8_t> rgba(glyph.pixels.size() * 4, 255);
  for (std::size_t i = 0; i < glyph.pixels.size(); ++i) rgba[i * 4 + 3] = glyph.pixels[i];
  AtlasEntry* entry = Place(key, glyph.width, glyph.height, rgba.data());
  if (entry) entry->offset = glyph.offset;
  return entry;
}

// Combines the graphic's own transform and colour with the state of the Button it sits under. A
// button that is not interactable is greyed even while pressed.
CanvasRenderer::Look CanvasRenderer::LookOf(const Graphic& graphic) const {
  Look look{graphic.rectTransform()->localToCanvasMatrix(), graphic.color()};
  if (const Button* button = graphic.GetComponentInParent<Button>()) {
    if (!button->interactable()) {
      look.color = Greyed(look.color);
    } else if (button->isPressed()) {
      const RectTransform* rect = button->GetComponent<RectTransform>();
      const glm::vec2 center = rect ? rect->canvasCenter() : glm::vec2(0);
      // Read from right to left: move the button's centre to the origin, scale, move back. With
      // the centre at x 540, a point at 640 lands on 635. Using the button's centre for each
      // graphic under it keeps label and background together.
      const glm::mat3 press = glm::mat3(1, 0, 0, 0, 1, 0, center.x, center.y, 1) *
                              glm::mat3(kPressedScale, 0, 0, 0, kPressedScale, 0, 0, 0, 1) *
                              glm::mat3(1, 0, 0, 0, 1, 0, -center.x, -center.y, 1);
      look.toCanvas = press * look.toCanvas;
      look.color = {glm::vec3(look.color) * 0.85f, look.color.a};
    }
  }
  return look;
}

// Corners go round from the top left, and the two triangles share the diagonal a to c. The lean is
// applied before toCanvas, so it turns with a rotated label.
void CanvasRenderer::AddQuad(const glm::mat3& toCanvas, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                             glm::vec4 color, float text, float lean) {
  const float shift = lean * (max.y - min.y);
  const Vertex a{Apply(toCanvas, {min.x + shift, min.y}), uvMin, color, text};
  const Vertex b{Apply(toCanvas, {max.x + shift, min.y}), {uvMax.x, uvMin.y}, color, text};
  const Vertex c{Apply(toCanvas, {max.x, max.y}), uvMax, color, text};
  const Vertex d{Apply(toCanvas, {min.x, max.y}), {uvMin.x, uvMax.y}, color, text};
  m_vertices.insert(m_vertices.end(), {a, b, c, a, c, d});
}

void CanvasRenderer::AddImage(const Image& image, const Look& look) {
  const Rect rect = image.rectTransform()->rect();
  const AtlasEntry* entry = image.sprite().empty() ? nullptr : Sprite(image.sprite());
  // Covers both an empty name and a sprite that found no room, which then shows as a plain tinted
  // rectangle.
  if (!entry) entry = &m_entries.at("white");
  glm::vec2 uvMin = entry->uvMin, uvMax = entry->uvMax;
  // Sampling one point in the middle of the block keeps the linear filter away from the empty
  // padding, which would fade the rectangle's edges.
  if (entry == &m_entries.at("white")) uvMin = uvMax = (uvMin + uvMax) * 0.5f;
  const bool filled = image.type() == ImageType::Filled;
  const float fill = filled ? image.fillAmount() : 1;
  if (fill <= 0) return;

  if (filled && image.fillMethod() == FillMethod::Radial360 && fill < 1) {
    // A fan from the centre, clockwise from the top, through the rect's corners.
    const glm::vec2 center = rect.center(), half = rect.size() * 0.5f;
    // Finds where a ray from the centre meets the rect: the nearer of the vertical and horizontal
    // side. The huge fallback rules out a side that the ray runs parallel to, instead of dividing
    // by zero.
    auto edgePoint = [&](float angle) {
      const glm::vec2 d{std::sin(angle), -std::cos(angle)};
      const float t = std::min(std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f,
                               std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f);
      return center + d * t;
    };
    // The angle from the top to the top right corner, 45 degrees for a square. Corners before the
    // end angle become fan points, so the outline follows the rect: a square at fill 0.25 ends at
    // 90 degrees and gets two triangles, split at 45.
    const float corner = std::atan2(half.x, half.y), end = fill * 2 * kPi;
    std::vector<float> angles{0};
    for (float a : {corner, kPi - corner, kPi + corner, 2 * kPi - corner})
      if (a < end) angles.push_back(a);
    angles.push_back(end);
    auto vertex = [&](glm::vec2 p) {
      // The lower bound avoids dividing by zero for a rect without width or height.
      const glm::vec2 t = (p - rect.min) / glm::max(rect.size(), glm::vec2(1e-6f));
      return Vertex{Apply(look.toCanvas, p), glm::mix(uvMin, uvMax, t), look.color, 0};
    };
    for (std::size_t i = 0; i + 1 < angles.size(); ++i)
      m_vertices.insert(m_vertices.end(),
                        {vertex(center), vertex(edgePoint(angles[i])), vertex(edgePoint(angles[i + 1]))});
    return;
  }

  const float clipX = rect.min.x + rect.width() * fill;  // horizontal fill reveals from the left
  // Cuts a quad at clipX and its texture in proportion, so the picture is revealed, not squeezed.
  // With a 200 wide rect, border 20 and fill 0.5, the middle column from 20 to 180 is cut at 100
  // to half its texture, and the right column is skipped.
  auto quad = [&](glm::vec2 min, glm::vec2 max, glm::vec2 uv0, glm::vec2 uv1) {
    if (min.x >= clipX) return;
    if (max.x > clipX) {
      uv1.x = uv0.x + (uv1.x - uv0.x) * (clipX - min.x) / (max.x - min.x);
      max.x = clipX;
    }
    AddQuad(look.toCanvas, min, max, uv0, uv1, look.color);
  };
  if (entry->border <= 0) {
    quad(rect.min, rect.max, uvMin, uvMax);
    return;
  }
  // Nine slices: corners keep their size (shrunk only when the rect is too small).
  const float border = std::min({entry->border, rect.width() / 2, rect.height() / 2});
  // Uses the sprite's full border even where the drawn one was shrunk, so a small rect still shows
  // whole corners. A border of 16 on a 64 pixel sprite is a quarter of its span.
  const glm::vec2 uvBorder = (uvMax - uvMin) * entry->border / glm::vec2(entry->size);
  const float xs[4] = {rect.min.x, rect.min.x + border, rect.max.x - border, rect.max.x};
  const float ys[4] = {rect.min.y, rect.min.y + border, rect.max.y - border, rect.max.y};
  const float us[4] = {uvMin.x, uvMin.x + uvBorder.x, uvMax.x - uvBorder.x, uvMax.x};
  const float vs[4] = {uvMin.y, uvMin.y + uvBorder.y, uvMax.y - uvBorder.y, uvMax.y};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      if (xs[column + 1] > xs[column] && ys[row + 1] > ys[row])
        quad({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
             {us[column + 1], vs[row + 1]});
}

// Lays the text out once per distinct key and reuses the result while it is drawn each frame.
// Alpha is left out of the key and applied per glyph below, so a fading label keeps its layout.
void CanvasRenderer::AddText(const Text& text, const Look& look) {
  const Rect rect = text.rectTransform()->rect();
  const TextStyle base{text.fontSize(), {glm::vec3(look.color), 1}, text.bold(), false};
  std::string key = text.text();
  // The key must name everything that the layout depends on; an input left out would bring back an
  // outdated block. The rect's position is absent because glyphs are placed relative to rect.min.
  key += '\x1f' + std::to_string(base.size) + '|' + std::to_string(base.color.r) + ',' + std::to_string(base.color.g) +
         ',' + std::to_string(base.color.b) + '|' + std::to_string(rect.width()) + 'x' + std::to_string(rect.height()) +
         '|' + std::to_string(static_cast<int>(text.alignment())) + (text.bold() ? "b" : "") +
         (text.richText() ? "r" : "");
  auto cached = m_texts.find(key);
  if (cached == m_texts.end()) {
    const std::vector<TextRun> runs =
        text.richText() ? ParseRichText(text.text(), base) : std::vector<TextRun>{{text.text(), base}};
    cached = m_texts.emplace(key, CachedText{LayoutText(runs, m_regular, m_bold, rect.size(), text.alignment())}).first;
  }
  cached->second.used = true;
  for (const PlacedGlyph& glyph : cached->second.block.glyphs) {
    const AtlasEntry* entry = Glyph(glyph.codepoint, glyph.style.bold);
    if (!entry || entry->size.x == 0) continue;
    // From bake pixels to canvas units: at size 24 the scale is 24 / 48 = 0.5, so a picture 30
    // pixels wide covers 15 units.
    const float scale = glyph.style.size / Font::kBakeSize;
    const glm::vec2 min = rect.min + glyph.pen + entry->offset * scale;
    const glm::vec2 max = min + glm::vec2(entry->size) * scale;
    glm::vec4 color = glyph.style.color;
    color.a *= look.color.a;
    AddQuad(look.toCanvas, min, max, entry->uvMin, entry->uvMax, color, 1, glyph.style.italic ? kItalicLean : 0);
  }
}

// Starts from empty lists, so Render can call it again in the same frame after a reset.
void CanvasRenderer::AddGraphics() {
  for (auto& [key, text] : m_texts) text.used = false;
  m_spans.clear();
  m_vertices.clear();
  for (Graphic* graphic : Canvas::GraphicsInDrawOrder()) {
    if (graphic->color().a <= 0) continue;
    std::optional<Rect> clip;
    if (const PageSnapList* list = graphic->GetComponentInParent<PageSnapList>())
      if (const RectTransform* rect = list->GetComponent<RectTransform>()) clip = rect->canvasRect();
    // Neighbours with an equal clip share a span and so a draw call. The span begins at the
    // current vertex count, so it must be added before the graphic's vertices.
    if (m_spans.empty() || m_spans.back().clip != clip) m_spans.push_back({m_vertices.size(), clip});
    const Look look = LookOf(*graphic);
    if (auto* image = dynamic_cast<Image*>(graphic))
      AddImage(*image, look);
    else if (auto* text = dynamic_cast<Text*>(graphic))
      AddText(*text, look);
  }
  // Layouts not drawn in this pass go, which keeps changing texts such as counters from piling up.
  std::erase_if(m_texts, [](const auto& entry) { return !entry.second.used; });
}

void CanvasRenderer::Render(glm::ivec4 viewport, RenderStats& stats) {
  const double buildStart = ThreadMilliseconds();
  // Placed sprites are copies of the library's pictures, so a new revision makes the atlas
  // outdated.
  if (m_sprites.revision() != m_spriteRevision) {
    ResetAtlas(m_atlasHeight);
    m_spriteRevision = m_sprites.revision();
  }
  AddGraphics();
  // Again on an atlas holding only what this frame draws, taller while it can grow.
  for (bool rebuilt = false; m_atlasFull && (!rebuilt || m_atlasHeight < kAtlasWidth); rebuilt = true) {
    // Goes from 512 to 1024 to 2048 as needed. At full height it still rebuilds once, since
    // entries from earlier frames may be what took the room.
    ResetAtlas(std::min(2 * m_atlasHeight, kAtlasWidth));
    AddGraphics();
  }
  if (m_atlasFull && !m_overfull)
    Log::Warning("CanvasRenderer: the UI atlas is full; some images and letters are left out");
  m_overfull = m_atlasFull;
  stats.buildMilliseconds += ThreadMilliseconds() - buildStart;
  if (m_vertices.empty()) return;

  glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
  glEnable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Source colours are already multiplied by alpha, hence GL_ONE.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  m_program->Use();
  glUniform1i(m_program->Uniform("u_atlas"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, m_atlas);
  glBindVertexArray(m_vao);
  glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(Vertex)), m_vertices.data(),
               GL_STREAM_DRAW);
  const float unitsToPixels = static_cast<float>(viewport.z) / Canvas::kReferenceSize.x;
  for (std::size_t i = 0; i < m_spans.size(); ++i) {
    const std::size_t end = i + 1 < m_spans.size() ? m_spans[i + 1].first : m_vertices.size();
    // A graphic may open a span and add no vertices, such as an image with fill 0.
    if (end == m_spans[i].first) continue;
    if (const auto& clip = m_spans[i].clip) {
      const int x = viewport.x + static_cast<int>(std::floor(clip->min.x * unitsToPixels));
      // Canvas y runs down and scissor y runs up, so the lower edge gives the origin. In a 540 x
      // 960 viewport at 0, a clip from y 200 to 600 starts at 960 - 300 = 660 and is 200 high.
      const int y = viewport.y + viewport.w - static_cast<int>(std::ceil(clip->max.y * unitsToPixels));
      glScissor(x, y, static_cast<int>(std::ceil(clip->width() * unitsToPixels)),
                static_cast<int>(std::ceil(clip->height() * unitsToPixels)));
    } else {
      // The scissor of the span before would otherwise still apply.
      glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
    }
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(m_spans[i].first), static_cast<GLsizei>(end - m_spans[i].first));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>((end - m_spans[i].first) / 3);
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  // With the mask left off, a later glClear would not clear the depth buffer.
  glDepthMask(GL_TRUE);
}

}  // namespace engine
