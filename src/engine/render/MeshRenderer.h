#pragma once
// MeshRenderer: draws one mesh (see MeshRef) with its materials.
#include "engine/render/MeshRef.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
  ENGINE_COMPONENT(engine::MeshRenderer)

  explicit MeshRenderer(MeshRef mesh = {}) : m_mesh(std::move(mesh)) {}

  const MeshRef& mesh() const { return m_mesh; }
  void SetMesh(MeshRef mesh) { m_mesh = std::move(mesh); }

  Bounds localBounds() const override { return m_mesh.bounds(); }

 private:
  MeshRef m_mesh;
};

}  // namespace engine
