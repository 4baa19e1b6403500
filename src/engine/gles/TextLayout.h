#pragma once
// TextLayout: places the glyphs of rich-text runs in a label's box (origin at
// its top-left, y down, canvas units). Words wrap at the box's width (a word
// longer than a line overflows it), '\n' breaks a line, and the block is
// aligned in the box as the label says. Lines are as tall as their largest
// text. Bold runs use the bold face.
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/gles/Font.h"
#include "engine/gles/RichText.h"
#include "engine/ui/Text.h"

namespace engine {

struct PlacedGlyph {
  char32_t codepoint;
  glm::vec2 pen;  // on the baseline
  TextStyle style;
};

struct TextBlock {
  std::vector<PlacedGlyph> glyphs;
  glm::vec2 size{0, 0};  // of the laid out text
};

TextBlock LayoutText(const std::vector<TextRun>& runs, const Font& regular, const Font& bold, glm::vec2 box,
                     TextAlignment alignment);

// Code points of UTF-8 text; a bad byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
