#pragma once
// NavMesh: the runtime's navigation service (Runtime::Subsystem<NavMesh>()):
// the mesh the agents walk on (the one last baked or re-enabled by a
// NavMeshSurface) and the agents themselves.
//
// Agents move in the FixedStep phase, after the physics step: each enabled
// agent, in the order it was enabled, moves its transform by one fixed step.
// The physics world picks up the new poses at the start of the next step, so
// the agents' colliders raise triggers like any moved collider.
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Runtime;
class NavMeshAgent;
class NavMeshData;

class NavMesh {
 public:
  explicit NavMesh(Runtime& runtime);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // The mesh agents walk on; nullptr before the first bake.
  const std::shared_ptr<NavMeshData>& current() const { return m_current; }
  // The nearest point of the current mesh within maxDistance of point.
  std::optional<glm::vec3> SamplePosition(glm::vec3 point, float maxDistance) const;

  // Moves every agent by one step (the FixedStep hook does it).
  void StepAgents(float deltaTime);

 private:
  friend class NavMeshSurface;
  friend class NavMeshAgent;
  void Publish(std::shared_ptr<NavMeshData> data) { m_current = std::move(data); }
  void Withdraw(const NavMeshData* data);
  void Add(NavMeshAgent& agent) { m_agents.push_back(&agent); }
  void Remove(NavMeshAgent& agent);

  Runtime& m_runtime;
  int m_hook = 0;
  std::shared_ptr<NavMeshData> m_current;
  std::vector<NavMeshAgent*> m_agents;
};

}  // namespace engine
