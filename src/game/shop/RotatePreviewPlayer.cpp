/*
 * Locks on to one touch until it lifts or the component is disabled, and turns the preview by
 * comparing each x with the last.
 */
#include "game/shop/RotatePreviewPlayer.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace game {

void RotatePreviewPlayer::OnPointerDown(const engine::PointerEvent& event) {
  if (_touch) return;
  _touch = event.pointerId;
  currentPositionX = event.position.x;
}

void RotatePreviewPlayer::OnPointerMove(const engine::PointerEvent& event) {
  if (_touch != event.pointerId) return;
  const float x = event.position.x;
  if (_player && x != currentPositionX) {
    // Only the direction of the move counts, not its length: at speed 30 and a 0.02 s frame it
    // turns 0.6 degrees.
    const float degrees = (x > currentPositionX ? -_rotateSpeed : _rotateSpeed) * engine::Time::deltaTime();
    _player->SetLocalRotation(_player->localRotation() * engine::math::AngleAxis(degrees, engine::math::kUp));
  }
  currentPositionX = x;
}

void RotatePreviewPlayer::OnPointerUp(const engine::PointerEvent& event) {
  if (_touch == event.pointerId) _touch.reset();
}

}  // namespace game
