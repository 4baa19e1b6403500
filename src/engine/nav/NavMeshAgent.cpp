/*
 * Moves an agent along a navigation mesh with a Detour path corridor, which holds the agent's
 * position on the mesh, the polygons ahead and the target. SetDestination plans a path into the
 * corridor; each Step then reads the next corners, picks a speed, moves the corridor and copies
 * its position to the transform. Sync runs before planning or moving and places the corridor anew
 * when the mesh or the transform was changed from outside. Corners are cached, so code that alters
 * the corridor must call CorridorChanged.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <recastnavigation/DetourPathCorridor.h>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"

namespace engine {
namespace {

constexpr int kMaxPath = 256;
constexpr int kMaxCorners = 4;
// Search box for the mesh point nearest to an agent or a destination.
constexpr glm::vec3 kSnapExtents{5, 5, 5};
// Closer than this to its stopping point, the agent has arrived.
constexpr float kArrivalDistance = 1e-3f;

glm::vec3 At(const float* xyz) { return {xyz[0], xyz[1], xyz[2]}; }

}  // namespace

// The next few turning points of the path, cached between corridor changes. With no corners, the
// target counts as in sight and its distance is measured directly.
struct NavMeshAgent::Corners {
  std::array<float, 3 * kMaxCorners> points;
  std::array<unsigned char, kMaxCorners> flags;
  std::array<dtPolyRef, kMaxCorners> polygons;
  int count = 0;
  bool fresh = false;

  glm::vec3 operator[](int i) const { return At(&points[static_cast<std::size_t>(3 * i)]); }
  // Whether the path's end is among them.
  bool endInSight() const { return count == 0 || (flags[static_cast<std::size_t>(count - 1)] & DT_STRAIGHTPATH_END); }
  // From `start` through the corners, to `target` when there are none.
  float Length(glm::vec3 start, glm::vec3 target) const {
    float length = count == 0 ? glm::distance(start, target) : 0;
    glm::vec3 from = start;
    for (int i = 0; i < count; ++i) {
      length += glm::distance(from, (*this)[i]);
      from = (*this)[i];
    }
    return length;
  }
};

NavMeshAgent::NavMeshAgent() : m_corridor(std::make_unique<dtPathCorridor>()), m_corners(std::make_unique<Corners>()) {
  m_corridor->init(kMaxPath);
}

// Const because only the cache behind m_corners changes. It uses m_mesh unchecked, so callers make
// sure first that the agent is placed.
const NavMeshAgent::Corners& NavMeshAgent::NextCorners() const {
  Corners& c = *m_corners;
  if (!c.fresh) {
    c.count = m_corridor->findCorners(c.points.data(), c.flags.data(), c.polygons.data(), kMaxCorners, &m_mesh->query(),
                                      &m_mesh->filter());
    c.fresh = true;
  }
  return c;
}

void NavMeshAgent::CorridorChanged() { m_corners->fresh = false; }

NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnEnable() { Runtime::Current().Subsystem<NavMesh>().Add(*this); }

void NavMeshAgent::OnDisable() {
  // The service may be absent here, and then there is no list to leave.
  if (auto* navMesh = Runtime::Current().FindSubsystem<NavMesh>()) navMesh->Remove(*this);
  m_velocity = glm::vec3(0);
  m_currentSpeed = 0;
}

void NavMeshAgent::SetIsStopped(bool stopped) {
  m_isStopped = stopped;
  if (stopped) {
    m_velocity = glm::vec3(0);
    m_currentSpeed = 0;
  }
}

// Returns true when the corridor was placed anew or the attempt failed, which tells Step that the
// old path is lost. m_placed says which of the two it was.
bool NavMeshAgent::Sync() {
  const std::shared_ptr<NavMeshData>& current = Runtime::Current().Subsystem<NavMesh>().current();
  if (current != m_mesh) {
    m_mesh = current;
    m_placed = false;
    CorridorChanged();
  }
  const glm::vec3 position = transform().position();
  // An agent that found no mesh nearby tries again on each call, even if it has not moved.
  if (!m_mesh || (m_placed && position == m_lastPosition)) return false;
  const auto location = m_mesh->FindNearest(position, kSnapExtents);
  m_placed = location.has_value();
  if (m_placed) m_corridor->reset(location->polygon, &location->position.x);
  CorridorChanged();
  m_lastPosition = position;
  return true;
}

// Needs a placed corridor, as the search starts from its first polygon. The corridor is replaced
// only at the end, so a failure leaves the earlier path intact.
bool NavMeshAgent::PlanPath() {
  m_arrived = false;
  const auto end = m_mesh->FindNearest(m_destination, kSnapExtents);
  if (!end) return false;
  const dtNavMeshQuery& query = m_mesh->query();
  std::array<dtPolyRef, kMaxPath> path;
  int count = 0;
  const dtPolyRef start = m_corridor->getFirstPoly();
  if (dtStatusFailed(query.findPath(start, end->polygon, m_corridor->getPos(), &end->position.x, &m_mesh->filter(),
                                    path.data(), &count, kMaxPath)) ||
      count == 0)
    return false;
  // Out of reach: aim for the point of the last reachable polygon nearest the destination.
  glm::vec3 target = end->position;
  // Detour returns a partial path when the goal cannot be reached, recognised by a last polygon
  // other than the goal's.
  if (path[count - 1] != end->polygon) query.closestPointOnPoly(path[count - 1], &end->position.x, &target.x, nullptr);
  m_corridor->setCorridor(&target.x, path.data(), count);
  CorridorChanged();
  return true;
}

bool NavMeshAgent::SetDestination(glm::vec3 destination) {
  Sync();
  if (!m_placed) return false;
  const glm::vec3 previous = m_destination;
  m_destination = destination;
  if (!PlanPath()) {
    // The corridor still leads to the earlier destination, and a later replanning in Step must aim
    // there too.
    m_destination = previous;
    return false;
  }
  m_hasPath = true;
  return true;
}

bool NavMeshAgent::Warp(glm::vec3 position) {
  Sync();
  if (!m_mesh) return false;
  const auto location = m_mesh->FindNearest(position, kSnapExtents);
  if (!location) return false;
  m_corridor->reset(location->polygon, &location->position.x);
  CorridorChanged();
  transform().SetPosition(location->position);
  // Read back from the transform because Sync compares exactly; a value rounded on the way would
  // look like an outside move.
  m_lastPosition = transform().position();
  m_placed = true;
  // Comes after m_placed is set, since ResetPath touches the corridor of a placed agent only.
  ResetPath();
  return true;
}

void NavMeshAgent::ResetPath() {
  m_hasPath = false;
  m_arrived = false;
  m_velocity = glm::vec3(0);
  m_currentSpeed = 0;
  // Keeps the agent where it is on the mesh but cuts off the polygons ahead.
  if (m_placed) m_corridor->reset(m_corridor->getFirstPoly(), m_corridor->getPos());
  CorridorChanged();
}

float NavMeshAgent::remainingDistance() const {
  if (!m_hasPath || !m_placed) return 0;
  // Along the corners the agent steers by, when they reach the end.
  if (const Corners& corners = NextCorners(); corners.endInSight())
    return corners.Length(At(m_corridor->getPos()), At(m_corridor->getTarget()));
  // The end lies beyond the few cached corners, so the whole corridor is straightened. Its first
  // point is the agent's position, so summing starts at the second. The stopping distance is not
  // taken off.
  std::array<float, 3 * kMaxPath> points;
  int count = 0;
  m_mesh->query().findStraightPath(m_corridor->getPos(), m_corridor->getTarget(), m_corridor->getPath(),
                                   m_corridor->getPathCount(), points.data(), nullptr, nullptr, &count, kMaxPath);
  float length = 0;
  for (int i = 1; i < count; ++i) length += glm::distance(At(&points[3 * (i - 1)]), At(&points[3 * i]));
  return length;
}

void NavMeshAgent::Step(float deltaTime) {
  // Placing the corridor anew dropped its path, so the same destination is planned again; failure
  // ends the path.
  if (Sync() && m_placed && m_hasPath) m_hasPath = PlanPath();
  if (!m_placed || !m_hasPath || m_isStopped || m_arrived) {
    m_velocity = glm::vec3(0);
    m_currentSpeed = 0;
    return;
  }
  const Corners& corners = NextCorners();
  const glm::vec3 start = At(m_corridor->getPos());

  // Distance to the stopping point, when the path's end is among the corners.
  float toStop = std::numeric_limits<float>::infinity();
  // Until the end is in sight the distance stays infinite, so neither braking nor arrival can come
  // into play.
  if (corners.endInSight()) toStop = corners.Length(start, At(m_corridor->getTarget())) - m_stoppingDistance;
  if (toStop <= kArrivalDistance) {
    m_arrived = true;
    m_velocity = glm::vec3(0);
    m_currentSpeed = 0;
    return;
  }

  // The highest speed from which the agent can still stop in time, from v * v = 2 * a * d:
  // acceleration 8 with 1 unit left allows a speed of 4.
  const float brakeSpeed = std::sqrt(2 * m_acceleration * toStop);
  m_currentSpeed = math::MoveTowards(m_currentSpeed, std::min(m_speed, brakeSpeed), m_acceleration * deltaTime);
  float travel = std::min(m_currentSpeed * deltaTime, toStop);
  // Decided before the loop below, which uses travel up.
  const bool reachesStop = travel >= toStop - kArrivalDistance;
  glm::vec3 target = start;
  for (int i = 0; i < corners.count && travel > 0; ++i) {
    const glm::vec3 corner = corners[i];
    const float leg = glm::distance(target, corner);
    // With 0.5 to travel and a corner 0.2 away, the agent reaches the corner and spends 0.3 on the
    // next leg. A leg of length 0 also lands here, so the division below never meets it.
    if (leg <= travel) {
      target = corner;
      travel -= leg;
    } else {
      target += (corner - target) * (travel / leg);
      travel = 0;
    }
  }
  // The corridor keeps the move on the mesh and may end short of target, so velocity and transform
  // use the position it reports. deltaTime must not be 0 for the division.
  m_corridor->movePosition(&target.x, &m_mesh->query(), &m_mesh->filter());
  CorridorChanged();
  const glm::vec3 end = At(m_corridor->getPos());
  m_velocity = (end - start) / deltaTime;
  m_arrived = reachesStop;
  transform().SetPosition(end);
  TurnToward(end - start, deltaTime);
  // Records the agent's own move, so that the next Sync does not take it for an outside one and
  // plan again.
  m_lastPosition = transform().position();
}

void NavMeshAgent::TurnToward(glm::vec3 motion, float deltaTime) {
  // Only the horizontal part counts, which keeps the agent upright on slopes.
  motion.y = 0;
  // A motion this short gives no usable direction.
  if (glm::dot(motion, motion) < 1e-12f) return;
  const glm::quat current = transform().rotation();
  const glm::quat wanted = math::LookRotation(motion);
  // A quaternion and its negative are the same rotation, so abs picks the shorter turn; min keeps
  // rounding from pushing acos out of range. A dot of 0.7071 gives 90 degrees.
  const float angle = glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(current, wanted)))));
  if (angle <= 0) return;
  const float maxTurn = m_angularSpeed * deltaTime;
  // At 360 degrees a second and a step of 0.02 the limit is 7.2 degrees, so a 90 degree turn
  // advances by 0.08 of the way.
  transform().SetRotation(angle <= maxTurn ? wanted : glm::slerp(current, wanted, maxTurn / angle));
}

}  // namespace engine
