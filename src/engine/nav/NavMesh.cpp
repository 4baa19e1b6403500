/*
 * Drives the enabled agents from a FixedStep hook and answers position queries on the current
 * mesh. Agents are held by plain pointer, so each must be removed before it dies.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

NavMesh::NavMesh(Runtime& runtime) : m_runtime(runtime) {
  runtime.Subsystem<PhysicsWorld>();  // its hook first: agents move after the physics step
  m_hook =
      runtime.AddHook(FramePhase::FixedStep, [this] { StepAgents(static_cast<float>(m_runtime.fixedDeltaTime())); });
}

// The hook captures this, so it must not outlive the object.
NavMesh::~NavMesh() { m_runtime.RemoveHook(m_hook); }

std::optional<glm::vec3> NavMesh::SamplePosition(glm::vec3 point, float maxDistance) const {
  // Written with a negation so that NaN is refused too.
  if (!m_current || !(maxDistance >= 0)) return std::nullopt;
  // The search box reaches farther at its corners than maxDistance (1.73 for 1), hence the
  // distance check after it.
  const auto location = m_current->FindNearest(point, glm::vec3(maxDistance));
  if (!location || glm::distance(location->position, point) > maxDistance) return std::nullopt;
  return location->position;
}

void NavMesh::StepAgents(float deltaTime) {
  for (NavMeshAgent* agent : m_agents)
    if (!agent->IsMarkedForDestroy()) agent->Step(deltaTime);
}

void NavMesh::Withdraw(const NavMeshData* data) {
  // A mesh published since by another surface stays in place.
  if (m_current.get() == data) m_current.reset();
}

void NavMesh::Remove(NavMeshAgent& agent) { std::erase(m_agents, &agent); }

}  // namespace engine
