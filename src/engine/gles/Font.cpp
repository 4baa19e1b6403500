/*
 * Reads a TrueType face through stb_truetype and locates the font files for it. The constructor
 * loads the whole file and derives one scale from font units to ems, which the metrics, Advance,
 * Kerning and Bake all build on. FindFonts is separate: it picks the folder whose paths can then
 * be given to Font.
 */
#include "engine/gles/Font.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <stb/stb_truetype.h>

namespace engine {

Font::Font(const std::filesystem::path& file) : m_info(std::make_unique<stbtt_fontinfo>()) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("Font: cannot read '" + file.string() + "'");
  // stb_truetype keeps pointing into these bytes, so m_data must stay unchanged as long as m_info
  // is in use.
  m_data.assign(std::istreambuf_iterator<char>(in), {});
  if (m_data.empty() || !stbtt_InitFont(m_info.get(), m_data.data(), stbtt_GetFontOffsetForIndex(m_data.data(), 0)))
    throw std::runtime_error("Font: '" + file.string() + "' is not a TrueType font");
  // For a face with 2048 units per em this is 1 / 2048, so an advance of 1024 units becomes 0.5,
  // or 12 at size 24.
  m_unitScale = stbtt_ScaleForMappingEmToPixels(m_info.get(), 1);
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(m_info.get(), &ascent, &descent, &lineGap);
  m_ascent = static_cast<float>(ascent) * m_unitScale;
  m_descent = static_cast<float>(descent) * m_unitScale;
  m_lineGap = static_cast<float>(lineGap) * m_unitScale;
}

// Defined here because the header just declares stbtt_fontinfo, and unique_ptr needs the full type
// to delete it.
Font::~Font() = default;

float Font::Advance(char32_t codepoint) const {
  int advance = 0, bearing = 0;
  stbtt_GetCodepointHMetrics(m_info.get(), static_cast<int>(codepoint), &advance, &bearing);
  return static_cast<float>(advance) * m_unitScale;
}

float Font::Kerning(char32_t left, char32_t right) const {
  return static_cast<float>(
             stbtt_GetCodepointKernAdvance(m_info.get(), static_cast<int>(left), static_cast<int>(right))) *
         m_unitScale;
}

bool Font::HasGlyph(char32_t codepoint) const {
  // Index 0 is the face's missing-glyph picture.
  return stbtt_FindGlyphIndex(m_info.get(), static_cast<int>(codepoint)) != 0;
}

// With slope 20 and padding 6, the value at the outer rim is about 128 - 6 * 20 = 8, so the field
// doesn't reach 0 inside the padding.
GlyphSdf Font::Bake(char32_t codepoint) const {
  GlyphSdf glyph;
  int x = 0, y = 0;
  unsigned char* pixels = stbtt_GetCodepointSDF(m_info.get(), m_unitScale * kBakeSize, static_cast<int>(codepoint),
                                                kSdfPadding, 128, kSdfSlope, &glyph.width, &glyph.height, &x, &y);
  if (!pixels) return {};
  glyph.offset = {static_cast<float>(x), static_cast<float>(y)};
  glyph.pixels.assign(pixels, pixels + static_cast<std::size_t>(glyph.width) * glyph.height);
  // The pixels were allocated by stb and are copied above, so they are released here.
  stbtt_FreeSDF(pixels, nullptr);
  return glyph;
}

FontFiles FindFonts(const std::filesystem::path& directory) {
  std::vector<std::filesystem::path> folders;
  // A given directory is the sole candidate; the usual folders are not a fallback for it.
  if (!directory.empty()) {
    folders.push_back(directory);
  } else {
    const char* home = std::getenv("HOME");
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset, here and for XDG_DATA_DIRS.
    if (dataHome && *dataHome)
      folders.push_back(std::filesystem::path(dataHome) / "fonts");
    else if (home)
      folders.push_back(std::filesystem::path(home) / ".local/share/fonts");
    if (home) folders.push_back(std::filesystem::path(home) / ".fonts");
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    std::stringstream dirs(dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share");
    for (std::string dir; std::getline(dirs, dir, ':');)
      for (const char* sub : {"fonts/truetype/dejavu", "fonts/TTF", "fonts/dejavu", "fonts"})
        folders.push_back(std::filesystem::path(dir) / sub);
  }
  std::string looked;
  for (const auto& folder : folders) {
    const FontFiles files{folder / "DejaVuSans.ttf", folder / "DejaVuSans-Bold.ttf"};
    // With an error code, a missing or unreadable folder counts as no match instead of throwing.
    // The first folder holding both faces wins, so the order above sets the priority.
    std::error_code error;
    if (std::filesystem::is_regular_file(files.regular, error) && std::filesystem::is_regular_file(files.bold, error))
      return files;
    looked += (looked.empty() ? "" : ", ") + folder.string();
  }
  throw std::runtime_error("no DejaVu Sans fonts (DejaVuSans.ttf and DejaVuSans-Bold.ttf) in " + looked +
                           "; install fonts-dejavu-core or name the folder with --font");
}

}  // namespace engine
