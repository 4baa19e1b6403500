#pragma once
// NavMeshSurface: bakes, at run time, where agents can walk on the geometry
// under its object: the enabled, solid, static colliders (no rigid body) of its
// object and its active descendants, leaving out objects that carry a
// NavMeshAgent. BuildNavMesh replaces the previous mesh; the surface's mesh is
// the one agents use while the surface is enabled. Bakes go through
// NavMeshCache::Shared(), so the same geometry is baked once.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/nav/NavMeshData.h"

namespace engine {

class NavMeshSurface final : public Behaviour {
  ENGINE_COMPONENT(engine::NavMeshSurface)

  NavMeshBuildSettings& settings() { return m_settings; }
  const NavMeshBuildSettings& settings() const { return m_settings; }

  // Bakes now. False (with a warning logged, and no mesh left) when nothing
  // under the surface is walkable.
  bool BuildNavMesh();
  const std::shared_ptr<NavMeshData>& navMeshData() const { return m_data; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  NavMeshBuildSettings m_settings;
  std::shared_ptr<NavMeshData> m_data;
};

}  // namespace engine
