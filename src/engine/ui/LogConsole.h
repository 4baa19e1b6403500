#pragma once
// LogConsole: the in-game developer console (the backquote key). Toggle()
// shows or hides the last kLines lines of the log over a dark panel, on a
// canvas above everything, with the lines' rich-text tags rendered and
// warnings and errors coloured; while shown it follows the log every frame.
// It takes no touches, so the game stays playable under it.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {

class LogConsole final : public Behaviour {
  ENGINE_COMPONENT(engine::LogConsole)

  static constexpr int kLines = 40;
  static constexpr int kSortOrder = 2000;

  // A persistent "LogConsole" canvas, hidden; its behaviour stays enabled.
  static LogConsole& Create();

  bool shown() const;
  void Toggle();

 protected:
  void Update() override;

 private:
  Ref<GameObject> m_panel;
  Ref<Text> m_text;
  std::uint64_t m_shownCount = 0;  // the log's line count when the text was last written
};

}  // namespace engine
