#pragma once
// Text: a label. The string keeps its rich-text tags (<b>, <i>, <size=N>,
// <color=NAME or #RRGGBB>) for the renderer to interpret while richText is on;
// with it off they are shown as written.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Text final : public Graphic {
  ENGINE_COMPONENT(engine::Text)

  explicit Text(std::string text = {}, float fontSize = 36, glm::vec4 color = {1, 1, 1, 1})
      : Graphic(color), m_text(std::move(text)), m_fontSize(fontSize) {}

  const std::string& text() const { return m_text; }
  void SetText(std::string text) { m_text = std::move(text); }
  // Canvas units.
  float fontSize() const { return m_fontSize; }
  void SetFontSize(float size) { m_fontSize = size; }
  TextAlignment alignment() const { return m_alignment; }
  void SetAlignment(TextAlignment alignment) { m_alignment = alignment; }
  bool bold() const { return m_bold; }
  void SetBold(bool bold) { m_bold = bold; }
  bool richText() const { return m_richText; }
  void SetRichText(bool richText) { m_richText = richText; }

 private:
  std::string m_text;
  float m_fontSize;
  TextAlignment m_alignment = TextAlignment::Center;
  bool m_bold = false;
  bool m_richText = true;
};

}  // namespace engine
