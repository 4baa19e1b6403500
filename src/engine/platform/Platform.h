#pragma once
// Platform: the window (or its absence) the game runs in. The app calls
// PollEvents before each frame (it turns the window's input into pointer
// events, joystick axes and actions, see InputRouter) and Present after the
// frame has been drawn.
//
// Focus: onFocusChanged(false) when the window loses the focus and (true)
// when it gets it back (SetFocused: the window's events, or the control
// protocol for a game without a window); the app stops advancing game time
// and sound while it is unfocused and raises the game's app-state notice.
// Actions (Enter, Space or the gamepad's A: Primary; Escape or B: Back; the
// backquote key: Console) come through onAction on each press, and
// PrimaryReleased when the primary key or button is let go.
#include <glm/vec2.hpp>

#include "engine/core/Event.h"

namespace engine {

enum class PlatformAction { Primary, PrimaryReleased, Back, Console };

class Platform {
 public:
  virtual ~Platform() = default;

  // False once the user has asked to quit (the window was closed).
  virtual bool PollEvents() = 0;
  virtual void Present() = 0;
  // The drawable in pixels; (0, 0) without graphics.
  virtual glm::ivec2 drawableSize() const = 0;
  virtual bool hasGraphics() const = 0;
  bool focused() const { return m_focused; }
  // Raises onFocusChanged when the focus changes.
  void SetFocused(bool focused) {
    if (focused == m_focused) return;
    m_focused = focused;
    onFocusChanged.Invoke(focused);
  }

  Event<bool> onFocusChanged;
  Event<PlatformAction> onAction;

 private:
  bool m_focused = true;
};

// No window, no input device, nothing drawn: the headless game and its tests.
// It never touches SDL.
class HeadlessPlatform final : public Platform {
 public:
  bool PollEvents() override { return true; }
  void Present() override {}
  glm::ivec2 drawableSize() const override { return {0, 0}; }
  bool hasGraphics() const override { return false; }
};

}  // namespace engine
