#pragma once
// MeshBasedRenderer: what every renderer of a mesh keeps: the mesh, and bounds
// that are the mesh's. MeshRenderer and SkinnedMeshRenderer stay separate
// component types so that looking one up never finds the other.
#include "engine/render/MeshRef.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshBasedRenderer : public Renderer {
 public:
  explicit MeshBasedRenderer(MeshRef mesh) : m_mesh(std::move(mesh)) {}

  const MeshRef& mesh() const { return m_mesh; }
  void SetMesh(MeshRef mesh) { m_mesh = std::move(mesh); }

  Bounds localBounds() const override { return m_mesh.bounds(); }

 private:
  MeshRef m_mesh;
};

}  // namespace engine
