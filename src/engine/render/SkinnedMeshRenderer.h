#pragma once
// SkinnedMeshRenderer: draws a character's mesh, which the animation module
// deforms; the data here is the mesh and its materials, and the bounds it
// keeps while animated are those of the mesh.
#include "engine/render/MeshBasedRenderer.h"

namespace engine {

class SkinnedMeshRenderer final : public MeshBasedRenderer {
  ENGINE_COMPONENT(engine::SkinnedMeshRenderer)

  explicit SkinnedMeshRenderer(MeshRef mesh = {}) : MeshBasedRenderer(std::move(mesh)) {}
};

}  // namespace engine
