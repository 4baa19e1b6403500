/*
 * Turns a held pointer or direct axis input into one stick vector and moves the ring and handle to
 * match. Pointer events go through DragTo, which measures the offset from the ring's centre in
 * radii; SetAxes skips that step, and both meet in Deflect, the one place that writes the axes.
 * ShowRing must run after a change of mode, background or holding pointer, since visibility
 * depends on all three.
 */
#include "engine/ui/Joystick.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Joystick::SetAxes(float horizontal, float vertical) {
  if (!std::isfinite(horizontal) || !std::isfinite(vertical))
    throw std::invalid_argument("Joystick on '" + gameObject().name() + "': axes must be finite numbers");
  Deflect({horizontal, vertical});
}

void Joystick::SetMode(JoystickMode mode) {
  m_mode = mode;
  ShowRing();
}

void Joystick::SetDeadZone(float deadZone) {
  // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
  if (!(deadZone >= 0 && deadZone <= 1))
    throw std::invalid_argument("Joystick: the dead zone must lie in 0..1, not " + std::to_string(deadZone));
  m_deadZone = deadZone;
}

void Joystick::SetBackground(RectTransform* background) {
  m_background = background;
  ShowRing();
}

void Joystick::SetHandle(RectTransform* handle) {
  m_handle = handle;
  Deflect(m_axes);
}

RectTransform* Joystick::ring() const {
  if (RectTransform* background = m_background.get()) return background;
  return GetComponent<RectTransform>();
}

void Joystick::OnPointerDown(const PointerEvent& event) {
  if (m_pointer) return;
  m_pointer = event.pointerId;
  if (m_mode != JoystickMode::Fixed) {
    // The ring moves before DragTo measures, so the touch point becomes the origin and the press
    // starts at zero deflection.
    if (RectTransform* background = m_background.get()) background->SetCanvasCenter(event.position);
    ShowRing();
  }
  DragTo(event.position);
}

void Joystick::OnPointerMove(const PointerEvent& event) {
  if (m_pointer == event.pointerId) DragTo(event.position);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
  if (m_pointer == event.pointerId) Release();
}

void Joystick::DragTo(glm::vec2 canvasPoint) {
  RectTransform* ringRect = ring();
  if (!ringRect) return;
  const glm::vec2 center = ringRect->canvasCenter();
  const float radius = ringRect->canvasRect().width() * 0.5f;
  if (radius <= 0) return;
  glm::vec2 offset = (canvasPoint - center) / radius;
  const float distance = glm::length(offset);
  // With a radius of 50 and the finger 80 to the right of the centre, distance is 1.6: the ring
  // moves 80 * 0.375 = 30, which leaves the finger 50 from the new centre.
  if (m_mode == JoystickMode::Dynamic && distance > 1 && m_background) {
    // Pull the ring along so the finger stays on its edge.
    ringRect->SetCanvasCenter(center + (canvasPoint - center) * (1 - 1 / distance));
    offset /= distance;
  }
  Deflect({offset.x, -offset.y});  // the canvas is y down, the stick's up is positive
}

void Joystick::Deflect(glm::vec2 raw) {
  const float length = glm::length(raw);
  const glm::vec2 clamped = length > 1 ? raw / length : raw;
  // The handle below uses clamped, not the axes, so it still follows inside the dead zone: with a
  // dead zone of 0.2, a length of 0.1 reads as zero but shifts the handle by a tenth of the
  // radius.
  m_axes = glm::length(clamped) < m_deadZone ? glm::vec2(0) : clamped;
  if (RectTransform* handle = m_handle.get(); handle && m_background) {
    const float radius = m_background->rect().width() * 0.5f;
    handle->SetAnchoredPosition(glm::vec2(clamped.x, -clamped.y) * radius);
  }
}

void Joystick::Release() {
  // Cleared first, because ShowRing reads it to decide whether a floating ring is hidden.
  m_pointer.reset();
  Deflect({0, 0});
  ShowRing();
}

void Joystick::ShowRing() {
  RectTransform* background = m_background.get();
  if (!background) return;
  const bool shown = m_mode == JoystickMode::Fixed || m_pointer.has_value();
  if (background->gameObject().activeSelf() != shown) background->gameObject().SetActive(shown);
}

}  // namespace engine
