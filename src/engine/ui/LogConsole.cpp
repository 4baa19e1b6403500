/*
 * Builds a hidden log panel on its own persistent canvas and fills it from the log while it is
 * shown. Create wires the panel and the text into the component; Toggle flips the panel and clears
 * the remembered line count, which makes the next Update rebuild the whole text.
 */
#include "engine/ui/LogConsole.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

LogConsole& LogConsole::Create() {
  RectTransform& root = RectTransform::Create("LogConsole", nullptr, {});
  root.gameObject().AddComponent<Canvas>(kSortOrder);
  DontDestroyOnLoad(root.gameObject());
  RectTransform& panel =
      RectTransform::Create("Panel", &root.transform(), {.anchorMin = {0, 0}, .anchorMax = {1, 0.6f}});
  auto& shade = panel.gameObject().AddComponent<Image>("", glm::vec4(0.05f, 0.05f, 0.08f, 0.82f));
  shade.SetRaycastTarget(false);
  // The rect stretches with the panel, so a sizeDelta of -40 leaves a margin of 20 units on each
  // side.
  RectTransform& lines = RectTransform::Create("Lines", &panel.transform(), {.sizeDelta = {-40, -40}});
  auto& text = lines.gameObject().AddComponent<Text>("", 24, glm::vec4(0.9f, 0.9f, 0.9f, 1));
  text.SetAlignment(TextAlignment::BottomLeft);
  text.SetRichText(true);
  text.SetBold(false);
  text.SetRaycastTarget(false);
  // Only the panel is switched off; the root, which carries the console component, stays active.
  panel.gameObject().SetActive(false);

  auto& console = root.gameObject().AddComponent<LogConsole>();
  console.m_panel = panel.gameObject();
  console.m_text = text;
  return console;
}

bool LogConsole::shown() const { return m_panel && m_panel->activeSelf(); }

void LogConsole::Toggle() {
  if (!m_panel) return;
  m_panel->SetActive(!m_panel->activeSelf());
  m_shownCount = 0;  // written afresh on the next frame
}

void LogConsole::Update() {
  if (!shown() || !m_text) return;
  const std::uint64_t count = Log::Count();
  // An unchanged count means no new lines, so the string is not rebuilt each frame.
  if (count == m_shownCount) return;
  m_shownCount = count;
  std::string text;
  // The count is unsigned, so the test prevents a wrap below zero: 100 lines start at 60, 25 lines
  // at 0.
  for (const LogLine& line : Log::LinesSince(count > kLines ? count - kLines : 0)) {
    if (!text.empty()) text += '\n';
    switch (line.level) {
      case LogLevel::Info:
        text += line.text;
        break;
      case LogLevel::Warning:
        text += "<color=yellow>" + line.text + "</color>";
        break;
      case LogLevel::Error:
        text += "<color=red>" + line.text + "</color>";
        break;
    }
  }
  m_text->SetText(std::move(text));
}

}  // namespace engine
