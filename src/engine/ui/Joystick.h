#pragma once
// Joystick: the on-screen stick. Its axes are in -1..1 with up and right
// positive; their vector never leaves the unit circle and reads zero while
// its length is under the dead zone (above it, it is not rescaled).
//
// Layout: the joystick's own rect (with a raycast-target graphic, which may be
// transparent) is the area that grabs a touch; the background child is the
// ring, whose centre is the stick's origin and whose half width is full
// deflection; the handle, a child of the background anchored at its centre,
// is moved to show the deflection. Without a background its own rect serves
// as the ring.
//
// Modes: Fixed keeps the ring where it is laid out; Floating shows the ring
// under the finger where the touch begins and hides it on release; Dynamic
// floats and also drags the ring along when the finger goes past its edge.
//
// Pointer drags drive it (one pointer at a time; moves off the area still
// count); SetAxes sets it directly for keys, the gamepad and the control
// protocol, shaped the same way. Releasing, SetAxes(0, 0) or disabling it
// centres it.
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class RectTransform;

enum class JoystickMode { Fixed, Floating, Dynamic };

class Joystick final : public PointerHandler {
  ENGINE_COMPONENT(engine::Joystick)

  explicit Joystick(JoystickMode mode = JoystickMode::Fixed) : m_mode(mode) {}

  float horizontal() const { return m_axes.x; }
  float vertical() const { return m_axes.y; }
  glm::vec2 direction() const { return m_axes; }
  // A pointer holds it.
  bool isHeld() const { return m_pointer.has_value(); }

  void SetAxes(float horizontal, float vertical);

  JoystickMode mode() const { return m_mode; }
  void SetMode(JoystickMode mode);
  // 0..1 of full deflection; throws outside that range.
  float deadZone() const { return m_deadZone; }
  void SetDeadZone(float deadZone);

  void SetBackground(RectTransform* background);
  void SetHandle(RectTransform* handle);

 protected:
  void OnEnable() override { ShowRing(); }
  void OnDisable() override { Release(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerMove(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  RectTransform* ring() const;
  void DragTo(glm::vec2 canvasPoint);
  // Shapes a raw deflection (unit: the ring's radius) into the axes.
  void Deflect(glm::vec2 raw);
  void Release();
  void ShowRing();

  JoystickMode m_mode;
  float m_deadZone = 0;
  glm::vec2 m_axes{0, 0};
  std::optional<int> m_pointer;
  Ref<RectTransform> m_background, m_handle;
};

}  // namespace engine
