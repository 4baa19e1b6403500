// One physics step of a furnished room in play: 10 runners (capsules kept
// upright, each with a trigger, velocity set every step) and 30 props (boxes
// and balls, pushed around), over 60 static colliders (floor, walls, furniture
// and 5 trigger areas).
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::GameObject;

// Gets a collider but no Rigidbody, which is what keeps it fixed in the world.
GameObject& StaticBox(glm::vec3 position, glm::vec3 size, bool trigger = false) {
  auto& box = GameObject::Create("Static");
  box.transform().SetPosition(position);
  box.AddComponent<engine::BoxCollider>(size).SetIsTrigger(trigger);
  return box;
}

void BuildRoom() {
  StaticBox({0, -0.1f, 0}, {12, 0.2f, 12});
  for (float side : {-6.0f, 6.0f}) {
    StaticBox({side, 1.5f, 0}, {0.1f, 3, 12});
    StaticBox({0, 1.5f, side}, {12, 3, 0.1f});
  }
  // The floor and four walls are already made, so the loop below adds 50 pieces, and the five
  // trigger areas bring the total to 60.
  int statics = 5;
  for (int i = 0; statics < 55; ++i, ++statics) {  // furniture: tops and legs
    // Seven columns 1.5 m apart in four rows 3 m apart: i = 10 is column 3 of row 1, at x = 0, z =
    // -1.5. The row wraps after 28 pieces, so i = 28 has the place of i = 0.
    const float x = -4.5f + 1.5f * static_cast<float>(i % 7), z = -4.5f + 3.0f * static_cast<float>(i / 7 % 4);
    if (i % 2 == 0)
      StaticBox({x, 0.75f, z}, {1.0f, 0.1f, 0.6f});
    else
      StaticBox({x, 0.35f, z + 0.4f}, {0.1f, 0.7f, 0.1f});
  }
  for (int i = 0; i < 5; ++i) StaticBox({-4.0f + 2.0f * static_cast<float>(i), 0.5f, 5}, {1.5f, 1, 1.5f}, true);
}

// The body is borrowed: it belongs to the runner's game object. The phase, in radians, offsets the
// runner's heading from the others.
struct Runner {
  engine::Rigidbody* body;
  float phase;
};

void BM_PhysicsStep(benchmark::State& state) {
  engine::Runtime runtime;
  BuildRoom();
  std::vector<Runner> runners;
  for (int i = 0; i < 10; ++i) {
    auto& runner = GameObject::Create("Runner");
    runner.transform().SetPosition({-4.0f + 0.9f * static_cast<float>(i), 0, -1.5f});
    // The centre is raised by half the height, so the object's origin is at the runner's feet.
    runner.AddComponent<engine::CapsuleCollider>(0.3f, 1.2f, engine::CapsuleDirection::Y, glm::vec3(0, 0.6f, 0));
    auto& sensor = GameObject::Create("Sensor", &runner.transform());
    sensor.AddComponent<engine::SphereCollider>(0.5f, glm::vec3(0, 0.6f, 0)).SetIsTrigger(true);
    auto& body = runner.AddComponent<engine::Rigidbody>();
    // Without this, contacts with props and furniture could tip the capsule over.
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    runners.push_back({&body, static_cast<float>(i)});
  }
  for (int i = 0; i < 30; ++i) {
    auto& prop = GameObject::Create("Prop");
    // Props start 1.2 m up in a slanting band from x = -5 to 5.15, and drop into the room during
    // the untimed steps.
    prop.transform().SetPosition(
        {-5.0f + 0.35f * static_cast<float>(i), 1.2f, 1.0f + 0.1f * static_cast<float>(i % 5)});
    if (i % 2 == 0)
      prop.AddComponent<engine::BoxCollider>(glm::vec3(0.25f));
    else
      prop.AddComponent<engine::SphereCollider>(0.15f);
    prop.AddComponent<engine::Rigidbody>();
  }
  auto& world = runtime.Subsystem<engine::PhysicsWorld>();
  float time = 0;
  auto step = [&] {
    time += 0.02f;
    for (Runner& r : runners) {  // run in circles through the props
      const float angle = 0.8f * time + r.phase;
      // Only the horizontal part is driven; the vertical velocity is passed back as it was, or
      // gravity would be cancelled at each step. At 6 m/s and 0.8 rad/s the free circle has a
      // radius of 7.5 m, more than the room allows, so runners also press against the walls.
      r.body->SetVelocity({6 * std::cos(angle), r.body->velocity().y, 6 * std::sin(angle)});
    }
    world.Step(0.02f);
  };
  // Two seconds of game time, untimed, let the props fall and the runners spread out first.
  for (int i = 0; i < 100; ++i) step();
  for (auto _ : state) step();
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
