#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include <gtest/gtest.h>

#include "RoundWorkload.h"

namespace {

// Distance from an upright capsule's segment to an axis-aligned box.
float SegmentToBox(glm::vec3 feet, float radius, float height, glm::vec3 centre, float half) {
  const float low = feet.y + radius, high = feet.y + height - radius;
  const float dx = std::max(std::abs(feet.x - centre.x) - half, 0.0f);
  const float dz = std::max(std::abs(feet.z - centre.z) - half, 0.0f);
  const float dy = std::max({centre.y - half - high, low - (centre.y + half), 0.0f});
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The trigger entries the workload counts are the times a capsule, where the
// step's trigger test saw it, starts to overlap a box it did not overlap at the
// step before.
TEST(RoundWorkload, CountsEveryEntryGeometryShows) {
  bench::RoundWorkloadOptions options;
  options.frames = 900;
  std::map<std::pair<int, int>, bool> inside;  // (mover, trigger)
  uint64_t expected = 0;
  auto count = [&](int mover, glm::vec3 feet, float radius, float height, const std::vector<glm::vec3>& triggers) {
    for (int t = 0; t < static_cast<int>(triggers.size()); ++t) {
      const bool now = SegmentToBox(feet, radius, height, triggers[t], bench::kTriggerSize / 2) <= radius;
      bool& was = inside[{mover, t}];
      if (now && !was) ++expected;
      was = now;
    }
  };
  const bench::RoundWorkloadResult result = bench::RunRoundWorkload(options, [&](const bench::RoundWorkloadStep& step) {
    for (std::size_t i = 0; i < step.runnerFeet.size(); ++i)
      count(static_cast<int>(i), step.runnerFeet[i], bench::kRunnerRadius, bench::kRunnerHeight, step.triggerCentres);
    for (std::size_t i = 0; i < step.agentFeet.size(); ++i)
      count(1000 + static_cast<int>(i), step.agentFeet[i], bench::kAgentRadius, bench::kAgentHeight,
            step.triggerCentres);
    EXPECT_EQ(step.triggerEntries, expected) << "at a step";
  });
  EXPECT_TRUE(result.navMeshBaked);
  EXPECT_EQ(result.frames, 900u);
  EXPECT_EQ(result.fixedSteps, 750u);
  EXPECT_GT(expected, 20u);
  EXPECT_EQ(result.triggerEntries, expected);
}

}  // namespace
