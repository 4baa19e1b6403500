#pragma once
// NavMeshAgent: walks its object over the current navigation mesh (see
// NavMesh.h for when it moves).
//
// SetDestination plans the path at once (pathPending is never true). The agent
// follows the path's corners, accelerating up to `speed` and braking so that it
// stops `stoppingDistance` short of the end, turns toward its motion at
// `angularSpeed`, and places its object on the mesh. A destination off the
// mesh is taken to the nearest point of the mesh; one that cannot be reached
// is replaced by the reachable point nearest to it. Once stopped (arrived,
// isStopped, or no path) the agent writes nothing to its transform, so its
// position stays the same to the bit.
//
// Moving the transform by hand (or a rebake) puts the agent back on the mesh
// where its object is and plans the path again.
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

class dtPathCorridor;

namespace engine {

class NavMeshData;

class NavMeshAgent final : public Behaviour {
  ENGINE_COMPONENT(engine::NavMeshAgent)

  NavMeshAgent();
  ~NavMeshAgent() override;

  float speed() const { return m_speed; }
  void SetSpeed(float metresPerSecond) { m_speed = metresPerSecond; }
  float acceleration() const { return m_acceleration; }
  void SetAcceleration(float metresPerSecondSquared) { m_acceleration = metresPerSecondSquared; }
  float angularSpeed() const { return m_angularSpeed; }
  void SetAngularSpeed(float degreesPerSecond) { m_angularSpeed = degreesPerSecond; }
  float stoppingDistance() const { return m_stoppingDistance; }
  void SetStoppingDistance(float metres) { m_stoppingDistance = metres; }
  // Stops at once, keeping the path; false walks on.
  bool isStopped() const { return m_isStopped; }
  void SetIsStopped(bool stopped);

  // False when there is no mesh, the agent is not near it, or no point of the
  // mesh is near the destination.
  bool SetDestination(glm::vec3 destination);
  glm::vec3 destination() const { return m_destination; }
  bool hasPath() const { return m_hasPath; }
  bool pathPending() const { return false; }
  bool isOnNavMesh() const { return m_placed; }
  // Length of the rest of the path; 0 without a path.
  float remainingDistance() const;
  glm::vec3 velocity() const { return m_velocity; }
  // Places the agent on the mesh point nearest to position and drops its path.
  bool Warp(glm::vec3 position);
  void ResetPath();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavMesh;
  void Step(float deltaTime);
  // Follows the current mesh and a transform moved by hand; true when the
  // agent had to be put back on the mesh.
  bool Sync();
  bool PlanPath();
  void TurnToward(glm::vec3 motion, float deltaTime);
  // The corridor's next corners from its position, found once for each state
  // of the corridor: a step and a remainingDistance() between two steps share them.
  struct Corners;
  const Corners& NextCorners() const;
  void CorridorChanged();

  float m_speed = 3.5f;
  float m_acceleration = 8;
  float m_angularSpeed = 120;
  float m_stoppingDistance = 0;
  bool m_isStopped = false;

  std::unique_ptr<dtPathCorridor> m_corridor;
  std::unique_ptr<Corners> m_corners;
  std::shared_ptr<NavMeshData> m_mesh;  // the mesh the corridor belongs to
  bool m_placed = false;
  bool m_hasPath = false;
  bool m_arrived = false;
  glm::vec3 m_destination{0};
  glm::vec3 m_lastPosition{0};  // of the transform, as the agent last left it
  float m_currentSpeed = 0;
  glm::vec3 m_velocity{0};
};

}  // namespace engine
