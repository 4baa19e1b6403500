#pragma once
// RotatePreviewPlayer: turns the skin preview with a finger. It sits on a
// touch area over the preview and follows the first touch that went down
// there: each move turns _player about its own up axis by _rotateSpeed x the
// frame time degrees, against the finger's direction in the axis's sense
// (x grew: -, x shrank: +, so the model's front follows the finger), and not
// at all when x did not change. Other touches are ignored.
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerHandler.h"

namespace game {

class RotatePreviewPlayer final : public engine::PointerHandler {
  ENGINE_COMPONENT(game::RotatePreviewPlayer)

  float _rotateSpeed = 30;  // degrees per second of drag
  engine::Ref<engine::Transform> _player;
  float currentPositionX = 0;  // canvas x of the last event of the followed touch

 protected:
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerMove(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnDisable() override { _touch.reset(); }

 private:
  std::optional<int> _touch;  // the followed pointer
};

}  // namespace game
