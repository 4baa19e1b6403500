#pragma once
// RoundWorkload: a synthetic round on the engine's own components, without
// game logic, to measure what a round costs the engine itself.
//
// A 12 x 12 m room (floor, four 3 m walls, 30 furniture boxes from a seeded
// generator), capsule runners driven every fixed step toward random waypoints
// at 6 m/s with the move skill's extra downward pull, nav agents walking to
// random points of the navmesh baked from the room, and 16 trigger boxes of
// 1.2 m counting entries; frames at 60 per second, fixed steps of 0.02 s.
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace bench {

struct RoundWorkloadOptions {
  int runners = 20;
  int agents = 5;
  int frames = 3600;
  uint32_t seed = 1;
};

// The runners' capsules and the trigger boxes, for checking entries against geometry.
inline constexpr float kRunnerRadius = 0.35f, kRunnerHeight = 1.8f, kTriggerSize = 1.2f;
// The agents' radius keeps the navmesh's edges (on its voxel grid) off the
// trigger boxes' faces, where touching would be a tie.
inline constexpr float kAgentRadius = 0.33f, kAgentHeight = 1.6f;

struct RoundWorkloadResult {
  uint64_t frames = 0, fixedSteps = 0, triggerEntries = 0;
  bool navMeshBaked = false;
};

// Where things stand after a fixed step's physics, before the agents move.
struct RoundWorkloadStep {
  const std::vector<glm::vec3>& triggerCentres;
  std::vector<glm::vec3> runnerFeet, agentFeet;  // capsule bottoms where this step's trigger test saw them
  uint64_t triggerEntries;                       // so far
};

// Runs the round; onStep (optional) sees every fixed step.
RoundWorkloadResult RunRoundWorkload(const RoundWorkloadOptions& options,
                                     const std::function<void(const RoundWorkloadStep&)>& onStep = {});

}  // namespace bench
