/*
 * Splits marked-up text into runs of one style each. ParseRichText scans once, gathering plain
 * characters until a tag changes the style, then cuts a run. Each opening tag is remembered with
 * the style it found, so that its closer can restore the one property it changed. Text that only
 * looks like a tag, an unknown name or a bad value, stays in the output as written.
 */
#include "engine/gles/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

#include "engine/core/NumberText.h"

namespace engine {

namespace {

glm::vec4 Rgb(float r, float g, float b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// Built once, on first use. std::less<> allows lookups by string_view without building a string.
const std::map<std::string, glm::vec4, std::less<>>& NamedColors() {
  static const std::map<std::string, glm::vec4, std::less<>> colors{
      {"aqua", Rgb(0, 255, 255)},    {"black", Rgb(0, 0, 0)},           {"blue", Rgb(0, 0, 255)},
      {"brown", Rgb(165, 42, 42)},   {"cyan", Rgb(0, 255, 255)},        {"darkblue", Rgb(0, 0, 160)},
      {"fuchsia", Rgb(255, 0, 255)}, {"green", Rgb(0, 128, 0)},         {"grey", Rgb(128, 128, 128)},
      {"gray", Rgb(128, 128, 128)},  {"lightblue", Rgb(173, 216, 230)}, {"lime", Rgb(0, 255, 0)},
      {"magenta", Rgb(255, 0, 255)}, {"maroon", Rgb(128, 0, 0)},        {"navy", Rgb(0, 0, 128)},
      {"olive", Rgb(128, 128, 0)},   {"orange", Rgb(255, 165, 0)},      {"purple", Rgb(128, 0, 128)},
      {"red", Rgb(255, 0, 0)},       {"silver", Rgb(192, 192, 192)},    {"teal", Rgb(0, 128, 128)},
      {"white", Rgb(255, 255, 255)}, {"yellow", Rgb(255, 255, 0)},
  };
  return colors;
}

// The caller must pass at least two characters. from_chars stops at the first one it cannot use,
// so the end is checked too: "1g" reads as 1 but is refused.
std::optional<int> HexByte(std::string_view two) {
  int value = 0;
  auto [end, error] = std::from_chars(two.data(), two.data() + 2, value, 16);
  if (error != std::errc() || end != two.data() + 2) return std::nullopt;
  return value;
}

enum class Kind { Bold, Italic, Size, Color };

struct Open {
  Kind kind;
  TextStyle before;  // the style the tag changed
};

// The tag's kind and its effect on the style; nullopt for text that is no tag.
std::optional<Kind> ApplyTag(std::string_view tag, TextStyle& style) {
  if (tag == "b") return style.bold = true, Kind::Bold;
  if (tag == "i") return style.italic = true, Kind::Italic;
  if (tag.starts_with("size=")) {
    const std::string_view value = tag.substr(5);
    const std::optional<float> size = ParseFloat(value);
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (!size || !(*size > 0)) return std::nullopt;
    style.size = *size;
    return Kind::Size;
  }
  if (tag.starts_with("color=")) {
    std::string_view value = tag.substr(6);
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    const auto color = ParseTextColor(value);
    if (!color) return std::nullopt;
    style.color = *color;
    return Kind::Color;
  }
  return std::nullopt;
}

std::optional<Kind> CloserKind(std::string_view tag) {
  if (tag == "/b") return Kind::Bold;
  if (tag == "/i") return Kind::Italic;
  if (tag == "/size") return Kind::Size;
  if (tag == "/color") return Kind::Color;
  return std::nullopt;
}

}  // namespace

std::optional<glm::vec4> ParseTextColor(std::string_view value) {
  // Three or four hex pairs; with three, alpha keeps its 1. "#FF8000" gives (1, 0.502, 0, 1).
  // Other lengths, such as "#fff", fall through to the names and are not found there.
  if (value.starts_with('#') && (value.size() == 7 || value.size() == 9)) {
    glm::vec4 color{1, 1, 1, 1};
    for (std::size_t i = 0; i * 2 + 1 < value.size(); ++i) {
      const auto byte = HexByte(value.substr(1 + i * 2, 2));
      if (!byte) return std::nullopt;
      color[static_cast<int>(i)] = static_cast<float>(*byte) / 255.0f;
    }
    return color;
  }
  std::string lower(value);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto found = NamedColors().find(lower);
  if (found == NamedColors().end()) return std::nullopt;
  return found->second;
}

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base) {
  std::vector<TextRun> runs;
  std::vector<Open> open;
  TextStyle style = base;
  std::string pending;
  // Uses the current style, so it must run before the style changes. Equal neighbours are joined:
  // "a<b></b>b" gives the single run "ab".
  auto flush = [&] {
    if (pending.empty()) return;
    if (!runs.empty() && runs.back().style == style)
      runs.back().text += pending;
    else
      runs.push_back({pending, style});
    pending.clear();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    // Without a later '>' the '<' is plain text.
    const std::size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
    if (close != std::string_view::npos) {
      const std::string_view tag = text.substr(i + 1, close - i - 1);
      // Tried on a copy, so that a rejected tag leaves the current style alone.
      TextStyle changed = style;
      if (const auto kind = ApplyTag(tag, changed)) {
        flush();
        open.push_back({*kind, style});
        style = changed;
        i = close + 1;
        continue;
      }
      if (const auto kind = CloserKind(tag)) {
        // Searches from the newest tag, so nested tags of one kind close innermost first. Tags may
        // overlap: in "<b><i>x</b>y</i>" the y is italic but no longer bold.
        const auto match = std::find_if(open.rbegin(), open.rend(), [&](const Open& o) { return o.kind == *kind; });
        if (match != open.rend()) {
          flush();
          // Undo just this tag's change; later tags keep theirs.
          const TextStyle before = match->before;
          switch (*kind) {
            case Kind::Bold:
              style.bold = before.bold;
              break;
            case Kind::Italic:
              style.italic = before.italic;
              break;
            case Kind::Size:
              style.size = before.size;
              break;
            case Kind::Color:
              style.color = before.color;
              break;
          }
          // A reverse iterator's base() is one element past the one it refers to, hence the
          // std::next before converting.
          open.erase(std::next(match).base());
          i = close + 1;
          continue;
        }
      }
    }
    // Only one character is taken, even when a '>' was found, so that a real tag further on is
    // still seen: in "1 < 2 <b>x</b>" the first '<' is kept and the bold tag works.
    pending += text[i++];
  }
  // Tags left open last to the end of the text, and empty text gives no runs.
  flush();
  return runs;
}

}  // namespace engine
