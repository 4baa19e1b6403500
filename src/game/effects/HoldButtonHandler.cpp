/*
 * Forwards pointer presses and releases to two events, dropping both without an interactable
 * button.
 */
#include "game/effects/HoldButtonHandler.h"

namespace game {

void HoldButtonHandler::OnPointerDown(const engine::PointerEvent&) {
  if (Interactable()) onPointerDown.Invoke();
}

void HoldButtonHandler::OnPointerUp(const engine::PointerEvent&) {
  if (Interactable()) onPointerUp.Invoke();
}

}  // namespace game
