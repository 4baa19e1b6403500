#pragma once
// PlayerPreview: the holder of the lobby's 3D skin preview. Each change of
// skin replaces its children with one copy of the skin's model; a model on
// the "Hunter" layer is shown at a quarter of its size (hunter models are
// built to a hunter's scale in a room).
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"

namespace game {

class PlayerPreview final : public engine::Behaviour {
  ENGINE_COMPONENT(game::PlayerPreview)

  static constexpr float HUNTER_PREVIEW_SCALE = 0.25f;

  // Destroys the holder's children (at the frame's flush) and builds a copy
  // of model under it; returns the copy.
  engine::GameObject& SetModelPreviewPlayer(const engine::Prefab& model);
};

}  // namespace game
