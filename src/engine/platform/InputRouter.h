#pragma once
// InputRouter: turns the window's input into what the game reads, so that
// mouse, touch, keyboard and gamepad all play the same way:
// - pointers (window pixels, top-left origin) become UIInput events in
//   canvas units through the letterboxed viewport; the mouse is pointer 0,
//   fingers 1 and up. A floating joystick laid over the lower half of the
//   screen grabs the touches that land there outside the buttons (UIInput's
//   routing does it);
// - WASD or the arrows, and the gamepad's left stick (dead zone 0.2), set
//   the axes of the active joystick (the first enabled one on an active
//   object) through Joystick::SetAxes at each Update (once per frame, after
//   the events), unless a pointer holds it; keys win over the stick, and
//   letting go of both centres it once;
// - Primary, Back and Console presses are raised through onAction (the
//   platform drops the repeats of a held key).
#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/platform/Platform.h"
#include "engine/ui/CanvasViewport.h"

namespace engine {

class Runtime;

enum class InputKey { Left, Right, Up, Down, Primary, Back, Console };

class InputRouter {
 public:
  static constexpr float kStickDeadZone = 0.2f;

  explicit InputRouter(Runtime& runtime) : m_runtime(runtime) {}

  Event<PlatformAction> onAction;

  void SetWindowSize(glm::ivec2 size) { m_viewport = CanvasViewport::Fit(size); }
  const CanvasViewport& viewport() const { return m_viewport; }

  void PointerDown(glm::vec2 windowPoint, int pointerId);
  void PointerMove(glm::vec2 windowPoint, int pointerId);
  void PointerUp(glm::vec2 windowPoint, int pointerId);
  void Key(InputKey key, bool down);
  // -1..1 on each axis, up positive.
  void SetStick(glm::vec2 axes);
  void Update();

 private:
  Runtime& m_runtime;
  CanvasViewport m_viewport;
  bool m_left = false, m_right = false, m_up = false, m_down = false;
  glm::vec2 m_stick{0, 0};
  glm::vec2 m_applied{0, 0};  // what the keys and stick last gave the joystick
};

}  // namespace engine
