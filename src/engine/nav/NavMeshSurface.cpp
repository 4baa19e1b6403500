/*
 * Gathers the colliders that agents may walk on, has the cache find or bake their mesh, and offers
 * the result to the NavMesh subsystem. The mesh stays in m_data while the surface is disabled, so
 * enabling it publishes the mesh again without a bake.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/nav/ColliderTriangles.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/physics/Collider.h"

namespace engine {

bool NavMeshSurface::BuildNavMesh() {
  TriangleSoup geometry;
  for (Collider* collider : gameObject().GetComponentsInChildren<Collider>()) {
    if (!collider->enabled() || collider->isTrigger() || collider->attachedRigidbody() ||
        collider->GetComponentInParent<NavMeshAgent>())
      continue;
    AppendColliderTriangles(*collider, geometry);
  }
  NavMesh& navMesh = Runtime::Current().Subsystem<NavMesh>();
  // Must come before m_data is replaced, because the old mesh is withdrawn by its address.
  if (m_data) navMesh.Withdraw(m_data.get());
  m_data = NavMeshCache::Shared().Get(gameObject().name(), geometry.vertices, geometry.triangles, m_settings);
  if (!m_data) {
    Log::Warning("NavMeshSurface on '" + gameObject().name() + "' found nothing walkable");
    return false;
  }
  if (isActiveAndEnabled()) navMesh.Publish(m_data);
  return true;
}

void NavMeshSurface::OnEnable() {
  if (m_data) Runtime::Current().Subsystem<NavMesh>().Publish(m_data);
}

void NavMeshSurface::OnDisable() {
  // FindSubsystem may give null, and then there is nothing to withdraw from.
  if (auto* navMesh = Runtime::Current().FindSubsystem<NavMesh>(); navMesh && m_data) navMesh->Withdraw(m_data.get());
}

}  // namespace engine
