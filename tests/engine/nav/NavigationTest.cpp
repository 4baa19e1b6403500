// Baking a room and walking agents over it.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::GameObject;
using engine::NavMeshAgent;

// Bakes navigation meshes from the box colliders of a small room, then checks where they can be
// walked on and how agents cross them. Each test makes a Runtime before its objects, and RunSteps
// advances whichever Runtime is current. The room's surface bakes the mesh, the NavMesh subsystem
// answers position queries on it, and an agent given a destination moves as the frames run.
constexpr double kStep = 0.02;

void RunSteps(int steps) {
  for (int i = 0; i < steps; ++i) engine::Runtime::Current().RunFrame(kStep);
}

// The position is the box's centre: the floor at y = -0.1, 0.2 high, has its top at 0.
GameObject& Box(const char* name, engine::Transform& parent, glm::vec3 position, glm::vec3 size) {
  auto& box = GameObject::Create(name, &parent);
  box.transform().SetPosition(position);
  box.AddComponent<engine::BoxCollider>(size);
  return box;
}

// A 10 x 10 m room whose floor top is at y = 0, with a table at the centre:
// a 0.8 x 2.4 m top at 0.75 m on four legs.
struct Room {
  // Members initialise in declaration order, so root must stay first: the surface and the table
  // are both made from it.
  GameObject& root = GameObject::Create("Room");
  engine::NavMeshSurface& surface = root.AddComponent<engine::NavMeshSurface>();
  GameObject& table = GameObject::Create("Table", &root.transform());

  Room() {
    Box("Floor", root.transform(), {0, -0.1f, 0}, {10, 0.2f, 10});
    Box("Top", table.transform(), {0, 0.75f, 0}, {0.8f, 0.1f, 2.4f});
    // Each leg spans y 0 to 0.7 and meets the underside of the top, at 0.75 - 0.05.
    for (float x : {-0.35f, 0.35f})
      for (float z : {-1.15f, 1.15f}) Box("Leg", table.transform(), {x, 0.35f, z}, {0.1f, 0.7f, 0.1f});
  }
};

// The capsule is 2 m high with its centre 1 m up, so the object's origin is at its feet.
NavMeshAgent& Agent(glm::vec3 position) {
  auto& hunter = GameObject::Create("Hunter");
  hunter.transform().SetPosition(position);
  hunter.AddComponent<engine::CapsuleCollider>(0.4f, 2.0f, engine::CapsuleDirection::Y, glm::vec3(0, 1, 0));
  return hunter.AddComponent<NavMeshAgent>();
}

// Inside the table's footprint widened by the agent radius, less a voxel.
bool UnderTheTable(glm::vec3 p) { return std::abs(p.x) < 0.9f - 0.2f && std::abs(p.z) < 1.7f - 0.2f; }

TEST(NavMeshSurface, BakeLeavesAHoleWhereTheTableStandsAndRebakeReplacesIt) {
  engine::Runtime runtime;
  Room room;
  auto& navMesh = runtime.Subsystem<engine::NavMesh>();
  // Baking without the table first shows that the later hole comes from the table and not from the
  // floor.
  room.table.SetActive(false);
  ASSERT_TRUE(room.surface.BuildNavMesh());
  EXPECT_TRUE(navMesh.SamplePosition({0, 0, 0}, 0.3f)) << "no table yet";

  room.table.SetActive(true);
  ASSERT_TRUE(room.surface.BuildNavMesh());
  EXPECT_EQ(navMesh.current(), room.surface.navMeshData());
  // The hole reaches 0.4 + 0.5 = 0.9 m from the centre in x, so a 0.6 m search can't find the open
  // floor beside it.
  EXPECT_FALSE(navMesh.SamplePosition({0, 0, 0}, 0.6f)) << "under the table";
  EXPECT_FALSE(navMesh.SamplePosition({0, 0.8f, 0}, 0.3f)) << "on the table top, too small to stand on";
  const auto open = navMesh.SamplePosition({-3, 0, 1}, 0.3f);
  ASSERT_TRUE(open);
  EXPECT_LT(glm::distance(*open, glm::vec3(-3, 0, 1)), 0.1f);
  // The floor ends at x = -5 and the mesh about 0.5 m inside it, near -4.5; the search reaches
  // only to -4.6.
  EXPECT_FALSE(navMesh.SamplePosition({-4.8f, 0, 0}, 0.2f)) << "the agent radius keeps off the room's edge";

  room.surface.SetEnabled(false);
  EXPECT_EQ(navMesh.current(), nullptr) << "a disabled surface takes its mesh away";
}

class TriggerCount : public engine::Behaviour {
  ENGINE_COMPONENT(test::TriggerCount)
  int enters = 0;
  void OnTriggerEnter(engine::Collider&) override { ++enters; }
};

TEST(NavMeshAgent, WalksAroundTheTableAndReportsRemainingDistance) {
  engine::Runtime runtime;
  Room room;
  ASSERT_TRUE(room.surface.BuildNavMesh());
  auto& goal = GameObject::Create("Goal");
  goal.transform().SetPosition({3, 0.5f, 0});
  goal.AddComponent<engine::SphereCollider>(0.3f).SetIsTrigger(true);
  // The agent has no Rigidbody, so this is the only one in the pair. Being kinematic, it also
  // keeps the goal from falling.
  goal.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
  auto& heard = goal.AddComponent<TriggerCount>();

  NavMeshAgent& agent = Agent({-3, 0, 0});
  ASSERT_TRUE(agent.SetDestination({3, 0, 0}));
  EXPECT_TRUE(agent.hasPath());
  EXPECT_FALSE(agent.pathPending());
  float remaining = agent.remainingDistance();
  // Passing the corners of the hole at (-0.9, 1.7) and (0.9, 1.7) takes about 2.7 + 1.8 + 2.7 =
  // 7.2 m, between the two bounds.
  EXPECT_GT(remaining, 6.8f) << "around the table, longer than the straight 6 m";
  EXPECT_LT(remaining, 8.0f);

  glm::vec3 heading(0);
  for (int i = 0; i < 500 && agent.remainingDistance() > 0; ++i) {
    RunSteps(1);
    const glm::vec3 p = agent.transform().position();
    ASSERT_FALSE(UnderTheTable(p)) << "step " << i << " at " << p.x << ", " << p.z;
    EXPECT_LE(agent.remainingDistance(), remaining + 1e-3f);
    remaining = agent.remainingDistance();
    // Keeps the last real direction, because the velocity is zero on arrival and a zero vector
    // can't be normalised.
    if (glm::length(agent.velocity()) > 0) heading = glm::normalize(agent.velocity());
  }
  RunSteps(1);
  EXPECT_LT(glm::distance(agent.transform().position(), glm::vec3(3, 0, 0)), 0.05f);
  EXPECT_NEAR(agent.transform().position().y, 0, 1e-3f) << "stands on the floor";
  EXPECT_EQ(agent.velocity(), glm::vec3(0));
  EXPECT_LT(agent.remainingDistance(), 0.01f);
  EXPECT_GT(glm::dot(agent.transform().forward(), heading), 0.95f) << "turned toward its motion";
  EXPECT_EQ(heard.enters, 1) << "the agent's collider entered the goal's trigger";
}

TEST(NavMeshAgent, UnreachableDestinationLeavesTheAgentStillShortOfIt) {
  engine::Runtime runtime;
  Room room;
  // A 3 x 3 m plinth, 2 m high: its top is walkable but cannot be reached.
  Box("Plinth", room.root.transform(), {3, 1, 3}, {3, 2, 3});
  ASSERT_TRUE(room.surface.BuildNavMesh());
  const glm::vec3 target(3, 2, 3);
  // Proves that the top has a mesh of its own, so the agent falls short for want of a way up, not
  // for want of a target.
  ASSERT_TRUE(room.surface.navMeshData() && runtime.Subsystem<engine::NavMesh>().SamplePosition(target, 0.3f));

  NavMeshAgent& agent = Agent({-3, 0, -3});
  agent.SetSpeed(15);
  agent.SetAcceleration(40);
  agent.SetStoppingDistance(0.5f);
  // Succeeds although no path leads all the way; the agent goes as near as it can.
  ASSERT_TRUE(agent.SetDestination(target));
  RunSteps(250);

  const glm::vec3 stopped = agent.transform().position();
  const glm::vec2 offset(stopped.x - target.x, stopped.z - target.z);
  // The plinth's sides are 1.5 m from its centre and the agent radius adds 0.5, so a stop beside
  // it is about 2 m away or more.
  EXPECT_GT(glm::length(offset), 1.9f) << "stopped beside the plinth";
  for (int i = 0; i < 50; ++i) {
    RunSteps(1);
    // Compares exactly, so even a slight jitter after stopping fails.
    ASSERT_EQ(agent.transform().position(), stopped) << "moved at step " << i;
    ASSERT_EQ(agent.velocity(), glm::vec3(0));
  }
  EXPECT_TRUE(agent.hasPath());
}

}  // namespace
