#pragma once
// RichText: splits a label's string into runs of one style. Tags: <b>, <i>,
// <size=N> (canvas units), <color=NAME>, <color=#RRGGBB> or <color=#RRGGBBAA>,
// each closed by </b>, </i>, </size>, </color>. A closer ends the latest tag
// of its kind; tags left open run to the end; anything else between angle
// brackets (an unknown tag, a bad value, a stray closer) is shown as written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

struct TextStyle {
  float size = 36;
  glm::vec4 color{1, 1, 1, 1};
  bool bold = false;
  bool italic = false;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextRun {
  std::string text;
  TextStyle style;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base);
// A colour by name (red, green, blue, yellow, orange, white, black, grey...)
// or #RRGGBB / #RRGGBBAA; nullopt when it is neither.
std::optional<glm::vec4> ParseTextColor(std::string_view value);

}  // namespace engine
