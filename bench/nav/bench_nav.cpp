// Navigation: baking a furnished 12 x 12 m room, and 10 agents walking across
// it for one fixed step (re-planning when one arrives).
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::GameObject;

void Box(engine::Transform& room, glm::vec3 position, glm::vec3 size) {
  auto& box = GameObject::Create("Box", &room);
  box.transform().SetPosition(position);
  box.AddComponent<engine::BoxCollider>(size);
}

// Floor, walls, four tables with legs, two sofas, shelves, a bed, stools and
// round props: 41 colliders.
engine::NavMeshSurface& FurnishedRoom() {
  auto& room = GameObject::Create("Room");
  engine::Transform& t = room.transform();
  // Centred at y = -0.1 and 0.2 high, so its top lies at y = 0, the height of the agents' spots.
  Box(t, {0, -0.1f, 0}, {12, 0.2f, 12});
  for (float side : {-6.0f, 6.0f}) {
    Box(t, {side, 1.5f, 0}, {0.2f, 3, 12});
    Box(t, {0, 1.5f, side}, {12, 3, 0.2f});
  }
  // Each vec2 is a place on the floor, so its y is the world's z. The legs are 0.72 high and
  // centred at 0.36: they stand on the floor and reach just into the top, whose underside is at
  // 0.71.
  for (glm::vec2 table : {glm::vec2(-3, -3), glm::vec2(3, -3), glm::vec2(-3, 3), glm::vec2(1, 1)}) {
    Box(t, {table.x, 0.75f, table.y}, {1.6f, 0.08f, 0.9f});
    for (float dx : {-0.7f, 0.7f})
      for (float dz : {-0.35f, 0.35f}) Box(t, {table.x + dx, 0.36f, table.y + dz}, {0.08f, 0.72f, 0.08f});
  }
  Box(t, {-5, 0.4f, 0}, {1.0f, 0.8f, 2.4f});
  Box(t, {0, 0.4f, 5}, {2.4f, 0.8f, 1.0f});
  Box(t, {5.5f, 1.0f, -1}, {0.5f, 2.0f, 3.0f});
  Box(t, {4, 0.3f, 4}, {2.0f, 0.6f, 2.2f});
  for (glm::vec2 stool : {glm::vec2(-1, -4), glm::vec2(2, -1), glm::vec2(-2, 1)}) {
    auto& round = GameObject::Create("Stool", &t);
    round.transform().SetPosition({stool.x, 0.3f, stool.y});
    round.AddComponent<engine::CapsuleCollider>(0.25f, 0.6f);
  }
  auto& ball = GameObject::Create("Ball", &t);
  ball.transform().SetPosition({-4, 0.3f, -5});
  ball.AddComponent<engine::SphereCollider>(0.3f);
  return room.AddComponent<engine::NavMeshSurface>();
}

void BM_NavMeshBake(benchmark::State& state) {
  engine::Runtime runtime;
  engine::NavMeshSurface& surface = FurnishedRoom();
  // The room is built once before the loop, so only the bake is timed, over the same colliders
  // each time.
  for (auto _ : state) benchmark::DoNotOptimize(surface.BuildNavMesh());
}
BENCHMARK(BM_NavMeshBake)->Unit(benchmark::kMillisecond);

void BM_AgentsStep(benchmark::State& state) {
  engine::Runtime runtime;
  if (!FurnishedRoom().BuildNavMesh()) state.SkipWithError("the room has no navigation mesh");
  const std::vector<glm::vec3> spots = {{-4.5f, 0, -4.5f}, {4.5f, 0, 2}, {-4, 0, 4.5f}, {2, 0, -4.5f}, {-1, 0, 3}};
  std::vector<engine::NavMeshAgent*> agents;
  for (int i = 0; i < 10; ++i) {
    auto& hunter = GameObject::Create("Hunter");
    // Ten agents share five spots, so each is shifted by 0.1 m times its index. Agents 0 and 5
    // both use the first spot but start at x = -4.5 and x = -4.0, not inside each other.
    hunter.transform().SetPosition(spots[static_cast<std::size_t>(i) % spots.size()] +
                                   glm::vec3(0.1f * static_cast<float>(i), 0, 0));
    auto& agent = hunter.AddComponent<engine::NavMeshAgent>();
    agent.SetSpeed(6);
    agents.push_back(&agent);
  }
  auto& navMesh = runtime.Subsystem<engine::NavMesh>();
  // One counter serves all the agents, so destinations are handed out in order of arrival.
  // Starting at 2 keeps the first ones away from the starts: if all ask in list order, agent 0
  // gets spot 2 and agent 3 wraps round to spot 0.
  std::size_t next = 2;
  auto step = [&] {
    // An agent within 1 cm of its goal gets the next one before the agents are stepped, so the
    // planning is part of the measured step.
    for (engine::NavMeshAgent* agent : agents)
      if (agent->remainingDistance() < 0.01f) agent->SetDestination(spots[next++ % spots.size()]);
    navMesh.StepAgents(0.02f);
  };
  // One second of game time, untimed, so that the agents are already under way when measuring
  // starts.
  for (int i = 0; i < 50; ++i) step();
  for (auto _ : state) step();
}
BENCHMARK(BM_AgentsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
