#pragma once
// DebugPro: the developer log. Writes a message wrapped in the console's rich-text markup
// (colour, bold, italic, size) so that the lines of different subsystems stand out; every line
// goes to engine::Log at information level. Log() takes the colour, style and size; the
// shortcuts (Bold, Red, AquaBoldItalic, ...) write a colour tag and style tags without a size.
// Bold always wraps italic: "<b><i>...</i></b>". Main thread.
#include <concepts>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace sdk {

// Written into the colour tag under these exact names; the console knows no colour "magent".
enum class TextColor {
  aqua,
  black,
  blue,
  brown,
  cyan,
  darkblue,
  fuchsia,
  green,
  grey,
  lightblue,
  lime,
  magent,
  maroon,
  navy,
  olive,
  orange,
  purple,
  red,
  silver,
  teal,
  white,
  yellow
};

enum class TextStyle { bold, italic, boldItalic, none };

// A message's text: strings as they are (a null C string is empty), anything else through its
// operator<<.
class DebugText {
 public:
  DebugText(const char* text) : text_(text ? text : "") {}
  DebugText(std::string_view text) : text_(text) {}
  DebugText(std::string text) : text_(std::move(text)) {}
  template <typename T>
  requires(!std::convertible_to<const T&, std::string_view>) && requires(std::ostream& out, const T& value) {
    out << value;
  }
  DebugText(const T& value) {
    std::ostringstream out;
    out << value;
    text_ = std::move(out).str();
  }

  const std::string& str() const { return text_; }

 private:
  std::string text_;
};

// The shortcut colours and the name each writes into the colour tag: Red writes "red" in
// lower case, and Pink writes "Magenta" since the console has no pink.
// clang-format off
#define SDK_DEBUGPRO_COLORS(X)                                                                \
  X(Aqua, "Aqua") X(Black, "Black") X(Blue, "Blue") X(Brown, "Brown") X(Cyan, "Cyan")         \
  X(DarkBlue, "DarkBlue") X(Fuchsia, "Fuchsia") X(Green, "Green") X(Grey, "Grey")             \
  X(LightBlue, "LightBlue") X(Lime, "Lime") X(Magenta, "Magenta") X(Maroon, "Maroon")         \
  X(Navy, "Navy") X(Olive, "Olive") X(Orange, "Orange") X(Purple, "Purple") X(Red, "red")     \
  X(Silver, "Silver") X(Teal, "Teal") X(White, "White") X(Yellow, "Yellow") X(Pink, "Magenta")
// clang-format on

class DebugPro {
 public:
  static void Log(const DebugText& message, TextColor color = TextColor::silver, TextStyle style = TextStyle::none,
                  int size = 12);

  static void Italic(const DebugText& message);
  static void Bold(const DebugText& message);
  static void BoldItalic(const DebugText& message);

  // For each colour C: C, C##Bold, C##Italic and C##BoldItalic.
#define SDK_DEBUGPRO_DECLARE_COLOR(Color, markupName)  \
  static void Color(const DebugText& message);         \
  static void Color##Bold(const DebugText& message);   \
  static void Color##Italic(const DebugText& message); \
  static void Color##BoldItalic(const DebugText& message);
  SDK_DEBUGPRO_COLORS(SDK_DEBUGPRO_DECLARE_COLOR)
#undef SDK_DEBUGPRO_DECLARE_COLOR
};

}  // namespace sdk
