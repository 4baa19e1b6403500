// Rich-text tags and text layout with the DejaVu faces.
#include <gtest/gtest.h>

#include "engine/gles/Font.h"
#include "engine/gles/RichText.h"
#include "engine/gles/TextLayout.h"

namespace {

using engine::ParseRichText;
using engine::TextRun;
using engine::TextStyle;

// Checks the two stages that turn a string into placed glyphs: ParseRichText splits tagged text
// into styled runs, and LayoutText sets such runs in a box. The parser cases compare each run with
// styles derived from kBase, while the layout tests send their strings through the same parser
// first. The layout tests share one regular and one bold font, loaded once for the suite.
const TextStyle kBase{36, {1, 1, 1, 1}, false, false};

// Changes a copy, so kBase stays as it is. The parameter is a plain function pointer, which only
// lambdas without captures convert to.
TextStyle With(void (*change)(TextStyle&)) {
  TextStyle s = kBase;
  change(s);
  return s;
}

TEST(RichTextTest, TagsSplitTheTextIntoStyledRuns) {
  const TextStyle bold = With([](TextStyle& s) { s.bold = true; });
  const TextStyle big = With([](TextStyle& s) { s.size = 50; });
  const TextStyle red = With([](TextStyle& s) { s.color = {1, 0, 0, 1}; });
  const TextStyle boldRed = With([](TextStyle& s) { s.bold = true, s.color = {1, 0, 0, 1}; });
  const TextStyle translucent = With([](TextStyle& s) { s.color = {1, 0.5f, 0, 0.5f}; });
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
  };
  // Tags may close out of order: in the crossed case </b> ends only the bold, so "y" stays red
  // until </color>.
  const Case cases[] = {
      {"plain", {{"plain", kBase}}},
      {"a <b>b</b> c", {{"a ", kBase}, {"b", bold}, {" c", kBase}}},
      {"<size=50>big", {{"big", big}}},  // left open: to the end
      {"<b><color=red>x</b>y</color>z", {{"x", boldRed}, {"y", red}, {"z", kBase}}},
      {"<color=#FF800080>x", {{"x", translucent}}},
      {"1 < 2 <u>u</u> </b>", {{"1 < 2 <u>u</u> </b>", kBase}}},  // not tags: shown as written
      {"<size=big>x", {{"<size=big>x", kBase}}},
      {"<color=nocolor>x", {{"<color=nocolor>x", kBase}}},
      {"<i></i>", {}},
  };
  for (const Case& c : cases) {
    const auto runs = ParseRichText(c.text, kBase);
    // Must be fatal, since the loop below indexes both lists by the parsed count.
    ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].text) << c.text;
      EXPECT_EQ(runs[i].style.bold, c.runs[i].style.bold) << c.text;
      EXPECT_EQ(runs[i].style.size, c.runs[i].style.size) << c.text;
      // The tolerance covers hex colours: 80 is 128 / 255, about 0.502, where the case expects
      // 0.5.
      for (int k = 0; k < 4; ++k) EXPECT_NEAR(runs[i].style.color[k], c.runs[i].style.color[k], 0.01f) << c.text;
    }
  }
}

class TextLayoutTest : public ::testing::Test {
 protected:
  // Runs once before the suite's first test; the fonts then live until TearDownTestSuite deletes
  // them.
  static void SetUpTestSuite() {
    const engine::FontFiles files = engine::FindFonts();
    regular = new engine::Font(files.regular);
    bold = new engine::Font(files.bold);
  }
  static void TearDownTestSuite() {
    delete regular;
    delete bold;
  }
  engine::TextBlock Layout(const std::string& text, glm::vec2 box, engine::TextAlignment alignment) {
    return engine::LayoutText(ParseRichText(text, kBase), *regular, *bold, box, alignment);
  }
  static engine::Font* regular;
  static engine::Font* bold;
};
engine::Font* TextLayoutTest::regular = nullptr;
engine::Font* TextLayoutTest::bold = nullptr;

TEST_F(TextLayoutTest, WrapsWordsAtTheWidthAndBreaksAtNewlines) {
  const auto one = Layout("hide and seek", {1000, 100}, engine::TextAlignment::TopLeft);
  const auto wrapped = Layout("hide and seek", {120, 300}, engine::TextAlignment::TopLeft);
  const auto broken = Layout("hide\nseek", {1000, 300}, engine::TextAlignment::TopLeft);
  // 4 + 3 + 4 letters make 11.
  ASSERT_EQ(one.glyphs.size(), 11u);  // spaces take no glyph
  EXPECT_EQ(one.glyphs.front().pen.y, one.glyphs.back().pen.y);
  // A pen more than 36 lower, the base font size, puts the last glyph on a later line.
  EXPECT_GT(wrapped.glyphs.back().pen.y, wrapped.glyphs.front().pen.y + 36);
  EXPECT_LE(wrapped.size.x, 120);
  // "hide" takes glyphs 0 to 3 and the newline takes none, so 4 starts the second line.
  EXPECT_EQ(broken.glyphs[4].codepoint, U's');
  EXPECT_NEAR(broken.glyphs[4].pen.x, 0, 4);
  EXPECT_GT(broken.size.y, one.size.y * 1.9f);
}

TEST_F(TextLayoutTest, AlignsTheBlockInTheBox) {
  const glm::vec2 box{600, 200};
  const auto left = Layout("Play", box, engine::TextAlignment::TopLeft);
  const auto center = Layout("Play", box, engine::TextAlignment::Center);
  const auto right = Layout("Play", box, engine::TextAlignment::BottomRight);
  const float width = left.size.x;
  EXPECT_NEAR(left.glyphs[0].pen.x, 0, 1);
  EXPECT_NEAR(center.glyphs[0].pen.x, (box.x - width) / 2, 1);
  EXPECT_NEAR(right.glyphs[0].pen.x, box.x - width, 1);
  // Comparing two pens cancels the pen's own offset within the line, leaving just the shift of the
  // block: half the free height here, all of it for BottomRight.
  EXPECT_NEAR(center.glyphs[0].pen.y - left.glyphs[0].pen.y, (box.y - left.size.y) / 2, 1);
  EXPECT_NEAR(right.glyphs[0].pen.y - left.glyphs[0].pen.y, box.y - left.size.y, 1);
}

TEST_F(TextLayoutTest, BoldRunsAreWiderAndBadUtf8ShowsAReplacement) {
  EXPECT_GT(Layout("<b>WWW</b>", {1000, 100}, engine::TextAlignment::TopLeft).size.x,
            Layout("WWW", {1000, 100}, engine::TextAlignment::TopLeft).size.x);
  // C3 A9 is the two-byte form of U+00E9, while FF can never occur in UTF-8 and becomes U+FFFD.
  EXPECT_EQ(engine::DecodeUtf8("a\xC3\xA9\xFF"), std::u32string(U"a\u00E9\uFFFD"));
}

TEST(FontTest, AMissingFontFolderIsAClearError) {
  try {
    engine::FindFonts("/no/such/folder");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/no/such/folder"), std::string::npos) << e.what();
  }
}

}  // namespace
