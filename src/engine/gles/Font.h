#pragma once
// Font: one TrueType face (stb_truetype) with the metrics text layout needs
// and glyph pictures for drawing. Sizes are em sizes in canvas units, as a
// label's fontSize.
//
// Glyphs are baked as signed distance fields at kBakeSize pixels per em: the
// value 128 marks the edge and falls by kSdfSlope per pixel outwards, so one
// bake draws sharp at any size.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

struct stbtt_fontinfo;

namespace engine {

struct GlyphSdf {
  int width = 0, height = 0;
  glm::vec2 offset{0, 0};  // top-left from the pen on the baseline, in bake pixels (y down)
  std::vector<std::uint8_t> pixels;
};

class Font {
 public:
  static constexpr float kBakeSize = 48;
  static constexpr int kSdfPadding = 6;
  static constexpr float kSdfSlope = 20;

  // Throws naming the file when it cannot be read or is not a font.
  explicit Font(const std::filesystem::path& file);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Per em unit of size: multiply by the size.
  float ascent() const { return m_ascent; }
  float descent() const { return m_descent; }  // negative
  float lineGap() const { return m_lineGap; }
  float Advance(char32_t codepoint) const;
  float Kerning(char32_t left, char32_t right) const;
  bool HasGlyph(char32_t codepoint) const;

  // Empty (0 x 0) for glyphs with no outline, such as a space.
  GlyphSdf Bake(char32_t codepoint) const;

 private:
  std::vector<unsigned char> m_data;
  std::unique_ptr<stbtt_fontinfo> m_info;
  float m_unitScale;  // font units to ems
  float m_ascent, m_descent, m_lineGap;
};

// The DejaVu Sans faces the UI uses.
struct FontFiles {
  std::filesystem::path regular;
  std::filesystem::path bold;
};

// Looks in directory when given (a setting), else in the usual font folders
// ($XDG_DATA_HOME/fonts, ~/.fonts, and the truetype/dejavu, TTF and dejavu
// folders under $XDG_DATA_DIRS/fonts, default /usr/local/share:/usr/share).
// Throws listing where it looked when no folder holds both faces.
FontFiles FindFonts(const std::filesystem::path& directory = {});

}  // namespace engine
