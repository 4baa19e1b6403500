/*
 * Converts window pointers to canvas points for UIInput and merges direction keys and the gamepad
 * stick into one pair of joystick axes. Key and SetStick only store directions, and Update later
 * applies the combined result, so it has to run after the frame's events. Action keys skip that
 * state and raise onAction at once.
 */
#include "engine/platform/InputRouter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UIInput.h"

namespace engine {

void InputRouter::PointerDown(glm::vec2 windowPoint, int pointerId) {
  m_runtime.Subsystem<UIInput>().PointerDown(m_viewport.ToCanvas(windowPoint), pointerId);
}

void InputRouter::PointerMove(glm::vec2 windowPoint, int pointerId) {
  m_runtime.Subsystem<UIInput>().PointerMove(m_viewport.ToCanvas(windowPoint), pointerId);
}

void InputRouter::PointerUp(glm::vec2 windowPoint, int pointerId) {
  m_runtime.Subsystem<UIInput>().PointerUp(m_viewport.ToCanvas(windowPoint), pointerId);
}

void InputRouter::Key(InputKey key, bool down) {
  switch (key) {
    case InputKey::Left:
      m_left = down;
      break;
    case InputKey::Right:
      m_right = down;
      break;
    case InputKey::Up:
      m_up = down;
      break;
    case InputKey::Down:
      m_down = down;
      break;
    case InputKey::Primary:
      // Primary is the one action that also reports its release; Back and Console ignore theirs.
      onAction.Invoke(down ? PlatformAction::Primary : PlatformAction::PrimaryReleased);
      return;
    case InputKey::Back:
      if (down) onAction.Invoke(PlatformAction::Back);
      return;
    case InputKey::Console:
      if (down) onAction.Invoke(PlatformAction::Console);
      return;
  }
}

void InputRouter::SetStick(glm::vec2 axes) {
  // The dead zone tests the length of the pair, not each axis: (0.15, 0.15) has length 0.21 and
  // passes, while (0.19, 0) becomes zero.
  m_stick = glm::length(axes) < kStickDeadZone ? glm::vec2(0) : glm::clamp(axes, -1.0f, 1.0f);
}

void InputRouter::Update() {
  // Opposite keys held together cancel to 0.
  glm::vec2 keys{(m_right ? 1.0f : 0.0f) - (m_left ? 1.0f : 0.0f), (m_up ? 1.0f : 0.0f) - (m_down ? 1.0f : 0.0f)};
  // Keeps a diagonal at length 1: (1, 1) becomes about (0.71, 0.71). The test avoids normalizing a
  // zero vector.
  if (glm::length(keys) > 0) keys = glm::normalize(keys);
  const glm::vec2 axes = glm::length(keys) > 0 ? keys : m_stick;
  // Held keys are applied every frame (a joystick may appear meanwhile);
  // a release only once, so that touches keep the stick otherwise.
  if (axes == glm::vec2(0) && m_applied == glm::vec2(0)) return;
  m_applied = axes;
  for (Joystick* joystick : FindObjectsOfType<Joystick>()) {
    if (!joystick->isActiveAndEnabled()) continue;
    if (!joystick->isHeld()) joystick->SetAxes(axes.x, axes.y);
    // Ends at the first usable joystick even if a pointer holds it, so a later one is not driven
    // in its place.
    return;
  }
}

}  // namespace engine
