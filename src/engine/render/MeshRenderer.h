#pragma once
// MeshRenderer: draws one mesh (see MeshRef) with its materials.
#include "engine/render/MeshBasedRenderer.h"

namespace engine {

class MeshRenderer final : public MeshBasedRenderer {
  ENGINE_COMPONENT(engine::MeshRenderer)

  explicit MeshRenderer(MeshRef mesh = {}) : MeshBasedRenderer(std::move(mesh)) {}
};

}  // namespace engine
