/*
 * Builds a walled, furnished room, bakes its navmesh, adds trigger boxes, runners and agents, then
 * runs the frames and returns the counts. One generator serves furniture, starts and waypoints, so
 * adding or moving a draw changes what follows. In a fixed step the runners steer and the agents'
 * positions are noted, the physics follows, and a hook then redirects arrived agents and reports
 * the step.
 */
#include "RoundWorkload.h"

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace bench {
namespace {

using engine::GameObject;

constexpr float kRoomHalf = 6, kWallHeight = 3, kWaypointReach = 1, kRunnerSpeed = 6, kAgentSpeed = 15;

// Stays half a metre inside the walls' centre lines, so x and z run from -5.5 to 5.5. Furniture is
// not considered: a point may lie inside a box.
glm::vec3 RandomFloorPoint(engine::Rng& rng) {
  return {rng.Range(-kRoomHalf + 0.5f, kRoomHalf - 0.5f), 0, rng.Range(-kRoomHalf + 0.5f, kRoomHalf - 0.5f)};
}

void Box(engine::Transform& room, glm::vec3 centre, glm::vec3 size) {
  auto& box = GameObject::Create("Box", &room);
  box.transform().SetPosition(centre);
  box.AddComponent<engine::BoxCollider>(size);
}

class EntryCounter final : public engine::Behaviour {
  ENGINE_COMPONENT(bench::EntryCounter)
 public:
  uint64_t* entries = nullptr;
  void OnTriggerEnter(engine::Collider&) override { ++*entries; }
};

// Heads for its waypoint as the move skill does: horizontal velocity set every
// fixed step, the vertical kept, and the skill's extra downward pull.
class WaypointRunner final : public engine::Behaviour {
  ENGINE_COMPONENT(bench::WaypointRunner)
 public:
  engine::Rng* rng = nullptr;
  engine::Rigidbody* body = nullptr;
  glm::vec3 waypoint{0};

 protected:
  void FixedUpdate() override {
    glm::vec3 to = waypoint - transform().position();
    to.y = 0;
    // Distance is measured on the floor plane alone. Returning here leaves the last velocity in
    // place for this step and keeps a zero vector away from normalize.
    if (glm::length(to) < kWaypointReach) {
      waypoint = RandomFloorPoint(*rng);
      return;
    }
    const glm::vec3 velocity = glm::normalize(to) * kRunnerSpeed;
    body->SetVelocity({velocity.x, body->velocity().y, velocity.z});
    // With the mass of 1 set below, the force is gravity once more; a mass of 2 would make it four
    // times gravity.
    body->AddForce(engine::Physics::gravity() * body->mass() * body->mass());
  }
};

// Runs a function at every fixed step, before the physics.
class StepStart final : public engine::Behaviour {
  ENGINE_COMPONENT(bench::StepStart)
 public:
  std::function<void()> onFixedUpdate;

 protected:
  void FixedUpdate() override { onFixedUpdate(); }
};

}  // namespace

RoundWorkloadResult RunRoundWorkload(const RoundWorkloadOptions& options,
                                     const std::function<void(const RoundWorkloadStep&)>& onStep) {
  engine::Runtime runtime;
  engine::Rng rng(options.seed);
  runtime.Subsystem<engine::PhysicsWorld>();
  RoundWorkloadResult result;

  auto& room = GameObject::Create("Room");
  engine::Transform& t = room.transform();
  Box(t, {0, -0.1f, 0}, {2 * kRoomHalf, 0.2f, 2 * kRoomHalf});
  for (float side : {-kRoomHalf, kRoomHalf}) {
    Box(t, {side, kWallHeight / 2, 0}, {0.2f, kWallHeight, 2 * kRoomHalf});
    Box(t, {0, kWallHeight / 2, side}, {2 * kRoomHalf, kWallHeight, 0.2f});
  }
  for (int i = 0; i < 30; ++i) {
    const glm::vec3 size(rng.Range(0.4f, 1.6f), rng.Range(0.4f, 1.2f), rng.Range(0.4f, 1.6f));
    // Half the height lifts the box onto the floor's top at y 0: a height of 0.8 puts the centre
    // at 0.4.
    Box(t, RandomFloorPoint(rng) + glm::vec3(0, size.y / 2, 0), size);
  }
  auto& surface = room.AddComponent<engine::NavMeshSurface>();
  surface.settings().agentRadius = kAgentRadius;
  surface.settings().agentHeight = kAgentHeight;
  // Baked before the triggers, runners and agents exist, so none of them shapes the mesh.
  result.navMeshBaked = surface.BuildNavMesh();

  std::vector<glm::vec3> triggerCentres;
  for (int i = 0; i < 16; ++i) {
    // A 4 by 4 grid, 3 m apart: i = 6 is column 2 and row 1, so x 1.5 and z -1.5. Half the box's
    // height as y puts its bottom on the floor.
    const glm::vec3 centre(-4.5f + 3.0f * static_cast<float>(i % 4), kTriggerSize / 2,
                           -4.5f + 3.0f * static_cast<float>(i / 4));
    auto& area = GameObject::Create("Trigger");
    area.transform().SetPosition(centre);
    area.AddComponent<engine::BoxCollider>(glm::vec3(kTriggerSize)).SetIsTrigger(true);
    area.AddComponent<EntryCounter>().entries = &result.triggerEntries;
    triggerCentres.push_back(centre);
  }

  std::vector<GameObject*> runners, agents;
  for (int i = 0; i < options.runners; ++i) {
    auto& runner = GameObject::Create("Runner");
    // Starting at 1.5 clears the tallest furniture, 1.2, so a runner drops onto a box instead of
    // starting inside it.
    runner.transform().SetPosition(RandomFloorPoint(rng) + glm::vec3(0, 1.5f, 0));
    runner.AddComponent<engine::CapsuleCollider>(kRunnerRadius, kRunnerHeight, engine::CapsuleDirection::Y,
                                                 glm::vec3(0, kRunnerHeight / 2, 0));
    auto& body = runner.AddComponent<engine::Rigidbody>();
    body.SetMass(1);
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    auto& move = runner.AddComponent<WaypointRunner>();
    move.rng = &rng;
    move.body = &body;
    move.waypoint = RandomFloorPoint(rng);
    runners.push_back(&runner);
  }
  auto& navMesh = runtime.Subsystem<engine::NavMesh>();
  std::vector<engine::NavMeshAgent*> walkers;
  for (int i = 0; i < options.agents; ++i) {
    auto& hunter = GameObject::Create("Agent");
    // The random point may lie inside furniture, so the start is taken from the navmesh; when the
    // sample finds nothing, the agent starts at the room's centre.
    const glm::vec3 start = navMesh.SamplePosition(RandomFloorPoint(rng), 3).value_or(glm::vec3(0));
    hunter.transform().SetPosition(start);
    hunter.AddComponent<engine::CapsuleCollider>(kAgentRadius, kAgentHeight, engine::CapsuleDirection::Y,
                                                 glm::vec3(0, kAgentHeight / 2, 0));
    hunter.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    auto& agent = hunter.AddComponent<engine::NavMeshAgent>();
    agent.SetSpeed(kAgentSpeed);
    agent.SetAcceleration(4 * kAgentSpeed);
    walkers.push_back(&agent);
    agents.push_back(&hunter);
  }

  // The agents stand still through the physics step, which picks up where they
  // stand at its start; the runners move in it.
  std::vector<glm::vec3> agentFeet;
  auto& observer = GameObject::Create("Observer").AddComponent<StepStart>();
  observer.onFixedUpdate = [&] {
    // The hook moves this vector out only when there is a callback; without the clear it would
    // grow at each step of an unwatched run.
    agentFeet.clear();
    for (GameObject* agent : agents) agentFeet.push_back(agent->transform().position());
  };
  const int stepHook = runtime.AddHook(engine::FramePhase::FixedStep, [&] {
    // Runs before the callback check, so destinations are drawn from the generator alike with and
    // without a callback.
    for (engine::NavMeshAgent* agent : walkers)
      if (agent->remainingDistance() < kWaypointReach) agent->SetDestination(RandomFloorPoint(rng));
    if (!onStep) return;
    RoundWorkloadStep step{triggerCentres, {}, std::move(agentFeet), result.triggerEntries};
    for (GameObject* runner : runners) step.runnerFeet.push_back(runner->transform().position());
    onStep(step);
  });
  // At 0.02 s a fixed step, six frames of 1/60 s make five steps, so some frames run none; 3600
  // frames make about 3000.
  for (int frame = 0; frame < options.frames; ++frame) runtime.RunFrame(1.0 / 60);
  runtime.RemoveHook(stepHook);
  result.frames = runtime.frameCount();
  result.fixedSteps = runtime.fixedStepCount();
  return result;
}

}  // namespace bench
