/*
 * Turns styled UTF-8 runs into glyphs with pen positions. The runs are decoded into one flat list
 * of items with their advances and kerning, which is then cut into lines word by word. The lines
 * are measured next, since the block's total height must be known before the first baseline can be
 * set for the alignment. Kerning and wrapping work across run borders, so a word may change style
 * midway.
 */
#include "engine/gles/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

struct Item {
  char32_t codepoint;
  TextStyle style;
  float kern = 0;  // with the previous glyph
  float advance = 0;
  float width() const { return kern + advance; }
};

struct Line {
  std::vector<Item> items;
  float width = 0;  // without trailing spaces
  float ascent = 0;
  float height = 0;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The high bits of the first byte give the length: 0xE2 >> 4 is 14, so three bytes. 0 marks a
    // byte that cannot start a character.
    const int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
      out += U'\uFFFD';
      ++i;
      continue;
    }
    // The mask keeps the payload bits of the first byte: for length 3, 0x7F >> 3 is 0x0F, four
    // bits. Each further byte adds six.
    char32_t codepoint = length == 1 ? c : c & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = valid && (next >> 6) == 2;
      codepoint = (codepoint << 6) | (next & 0x3F);
    }
    out += valid ? codepoint : U'\uFFFD';
    // After a broken sequence only its first byte is skipped, so a good character starting inside
    // it is still read.
    i += valid ? length : 1;
  }
  return out;
}

TextBlock LayoutText(const std::vector<TextRun>& runs, const Font& regular, const Font& bold, glm::vec2 box,
                     TextAlignment alignment) {
  auto face = [&](const TextStyle& style) -> const Font& { return style.bold ? bold : regular; };

  // Words and spaces with their advances.
  std::vector<Item> items;
  for (const TextRun& run : runs)
    for (char32_t c : DecodeUtf8(run.text)) {
      // The replacement happens before measuring, so the advance and kerning belong to the '?'
      // that is placed.
      if (c != U'\n' && !face(run.style).HasGlyph(c) && !IsSpace(c)) c = U'?';
      Item item{c, run.style};
      if (c != U'\n') {
        item.advance = face(run.style).Advance(c) * run.style.size;
        // Kerning pairs exist within one face only, so none is applied between bold and regular,
        // nor after a line break.
        if (!items.empty() && items.back().style.bold == run.style.bold && items.back().codepoint != U'\n')
          item.kern = face(run.style).Kerning(items.back().codepoint, c) * run.style.size;
      }
      items.push_back(item);
    }

  std::vector<Line> lines(1);
  const TextStyle* lastStyle = runs.empty() ? nullptr : &runs.back().style;
  auto lineX = [](const Line& line) {
    float x = 0;
    for (const Item& item : line.items) x += item.width();
    return x;
  };
  for (std::size_t i = 0; i < items.size();) {
    if (items[i].codepoint == U'\n') {
      lines.emplace_back();
      ++i;
      continue;
    }
    std::size_t end = i;  // a word, or one space
    if (IsSpace(items[i].codepoint))
      ++end;
    else
      while (end < items.size() && items[end].codepoint != U'\n' && !IsSpace(items[end].codepoint)) ++end;
    float wordWidth = 0;
    for (std::size_t k = i; k < end; ++k) wordWidth += items[k].width();
    Line* line = &lines.back();
    const bool isWord = !IsSpace(items[i].codepoint);
    // The small allowance keeps rounding from wrapping a word that just fits. A line that is still
    // empty takes the word whatever its width, so an overlong word adds no blank line before it.
    if (isWord && !line->items.empty() && lineX(*line) + wordWidth > box.x + 0.01f) line = &lines.emplace_back();
    // Spaces at the start of a line are dropped, so a wrapped line begins with its word.
    if (isWord || !line->items.empty()) line->items.insert(line->items.end(), items.begin() + i, items.begin() + end);
    i = end;
  }

  TextBlock block;
  for (Line& line : lines) {
    float x = 0;
    for (const Item& item : line.items) {
      x += item.width();
      // Width is taken at the last visible glyph, so trailing spaces do not shift centred or
      // right-aligned lines.
      if (!IsSpace(item.codepoint)) line.width = x;
      const Font& font = face(item.style);
      line.ascent = std::max(line.ascent, font.ascent() * item.style.size);
      line.height = std::max(line.height, (font.ascent() - font.descent() + font.lineGap()) * item.style.size);
    }
    // An empty line has no items to measure, so it takes its height from the last run's size in
    // the regular face.
    if (line.items.empty() && lastStyle) {
      line.ascent = regular.ascent() * lastStyle->size;
      line.height = (regular.ascent() - regular.descent() + regular.lineGap()) * lastStyle->size;
    }
    block.size.x = std::max(block.size.x, line.width);
    block.size.y += line.height;
  }

  // The alignment counts along rows of three: 5 gives column 5 % 3 = 2 and row 5 / 3 = 1, the
  // right of the middle row.
  const int column = static_cast<int>(alignment) % 3;  // left, centre, right
  const int row = static_cast<int>(alignment) / 3;     // top, middle, bottom
  float y = row == 0 ? 0 : row == 1 ? (box.y - block.size.y) / 2 : box.y - block.size.y;
  for (const Line& line : lines) {
    float x = column == 0 ? 0 : column == 1 ? (box.x - line.width) / 2 : box.x - line.width;
    const float baseline = y + line.ascent;
    for (const Item& item : line.items) {
      x += item.kern;
      if (!IsSpace(item.codepoint)) block.glyphs.push_back({item.codepoint, {x, baseline}, item.style});
      x += item.advance;
    }
    y += line.height;
  }
  return block;
}

}  // namespace engine
