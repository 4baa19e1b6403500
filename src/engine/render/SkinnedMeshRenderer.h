#pragma once
// SkinnedMeshRenderer: draws a character's mesh, which the animation module
// deforms; the data here is the mesh and its materials, and the bounds it
// keeps while animated are those of the mesh.
#include "engine/render/MeshRef.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer final : public Renderer {
  ENGINE_COMPONENT(engine::SkinnedMeshRenderer)

  explicit SkinnedMeshRenderer(MeshRef mesh = {}) : m_mesh(std::move(mesh)) {}

  const MeshRef& mesh() const { return m_mesh; }
  void SetMesh(MeshRef mesh) { m_mesh = std::move(mesh); }

  Bounds localBounds() const override { return m_mesh.bounds(); }

 private:
  MeshRef m_mesh;
};

}  // namespace engine
