/*
 * Tracks a press through two pointer ids: down stores the holder, up moves it to m_releasedBy, and
 * click fires only for that id, so up has to arrive before click.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerDown(const PointerEvent& event) {
  m_releasedBy.reset();
  if (!m_interactable || m_pointer) return;
  m_pointer = event.pointerId;
  onPointerDown.Invoke();
}

void Button::OnPointerUp(const PointerEvent& event) {
  if (m_pointer != event.pointerId) return;
  // Cleared before the interactable test, so a button switched off while held does not stay
  // pressed.
  m_pointer.reset();
  if (!m_interactable) return;
  m_releasedBy = event.pointerId;
  onPointerUp.Invoke();
}

void Button::OnPointerClick(const PointerEvent& event) {
  // Only the release of a press this button took counts.
  if (m_releasedBy != event.pointerId) return;
  m_releasedBy.reset();
  if (m_interactable) onClick.Invoke();
}

void Button::OnDisable() {
  m_pointer.reset();
  m_releasedBy.reset();
}

}  // namespace engine
