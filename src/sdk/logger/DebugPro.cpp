/*
 * Wraps messages in rich-text tags and writes them to the engine's log at info level. Text passes
 * from the inside out: Colored adds the color, Log may add a size, and WriteStyled adds the style
 * and does the writing.
 */
#include "sdk/logger/DebugPro.h"

#include "engine/core/Log.h"

#include <array>
#include <stdexcept>

namespace sdk {
namespace {

// In the order of TextColor.
constexpr std::array<std::string_view, 22> kColorNames{
    "aqua",   "black",  "blue", "brown", "cyan",   "darkblue", "fuchsia", "green",  "grey", "lightblue", "lime",
    "magent", "maroon", "navy", "olive", "orange", "purple",   "red",     "silver", "teal", "white",     "yellow"};

// The table has 22 names, so valid values are 0 to 21. A negative value turns into a huge unsigned
// index and fails the same check; the message prints it as a signed number again.
std::string_view NameOf(TextColor color) {
  const auto index = static_cast<std::size_t>(color);
  if (index >= kColorNames.size()) {
    throw std::out_of_range("DebugPro: no TextColor has the value " + std::to_string(static_cast<int>(color)));
  }
  return kColorNames[index];
}

// The text goes in unescaped, so tags inside a message remain tags.
std::string Colored(std::string_view colorName, std::string_view text) {
  std::string line = "<color=";
  line.append(colorName).append(">").append(text).append("</color>");
  return line;
}

// Italic is applied before bold, so boldItalic passes both tests and ends with the bold tag
// outermost; none passes neither and the line is written as it came.
void WriteStyled(std::string line, TextStyle style) {
  if (style == TextStyle::italic || style == TextStyle::boldItalic) line = "<i>" + line + "</i>";
  if (style == TextStyle::bold || style == TextStyle::boldItalic) line = "<b>" + line + "</b>";
  engine::Log::Info(line);
}

}  // namespace

// The size tag encloses the color tag, and the style tags enclose both. NameOf throws before
// anything is written if the color is out of range.
void DebugPro::Log(const DebugText& message, TextColor color, TextStyle style, int size) {
  WriteStyled("<size=" + std::to_string(size) + ">" + Colored(NameOf(color), message.str()) + "</size>", style);
}

void DebugPro::Italic(const DebugText& message) { WriteStyled(message.str(), TextStyle::italic); }
void DebugPro::Bold(const DebugText& message) { WriteStyled(message.str(), TextStyle::bold); }
void DebugPro::BoldItalic(const DebugText& message) { WriteStyled(message.str(), TextStyle::boldItalic); }

// Defines four methods for one color, pasting the style suffix onto the method name. The markup
// name is a separate argument, so it may differ from the method name, and it bypasses NameOf and
// its range check. Lines joined by backslashes form one line, so a line comment inside would
// swallow the rest of the macro.
#define SDK_DEBUGPRO_DEFINE_COLOR(Color, markupName)                                                                   \
  void DebugPro::Color(const DebugText& message) { WriteStyled(Colored(markupName, message.str()), TextStyle::none); } \
  void DebugPro::Color##Bold(const DebugText& message) {                                                               \
    WriteStyled(Colored(markupName, message.str()), TextStyle::bold);                                                  \
  }                                                                                                                    \
  void DebugPro::Color##Italic(const DebugText& message) {                                                             \
    WriteStyled(Colored(markupName, message.str()), TextStyle::italic);                                                \
  }                                                                                                                    \
  void DebugPro::Color##BoldItalic(const DebugText& message) {                                                         \
    WriteStyled(Colored(markupName, message.str()), TextStyle::boldItalic);                                            \
  }
// Applies the macro to the whole color list, so a color added to that list gets its four
// definitions here; this must come before the #undef.
SDK_DEBUGPRO_COLORS(SDK_DEBUGPRO_DEFINE_COLOR)
#undef SDK_DEBUGPRO_DEFINE_COLOR

}  // namespace sdk
