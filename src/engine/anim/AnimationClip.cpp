/*
 * Poses joints at a given time by interpolating their keyframes.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {
namespace {

// Needs at least one key, sorted by time. Times outside the keys hold the first or last value;
// between keys at 1 and 3, time 1.5 mixes in a quarter of the later.
glm::vec3 SampleKeys(const std::vector<Keyframe>& keys, float time) {
  const auto after =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
  if (after == keys.begin()) return keys.front().value;
  if (after == keys.end()) return keys.back().value;
  const Keyframe& before = *(after - 1);
  return glm::mix(before.value, after->value, (time - before.time) / (after->time - before.time));
}

}  // namespace

// An empty curve leaves that part of the joint as the caller set it.
void AnimationClip::Sample(float time, std::vector<JointPose>& pose) const {
  for (const JointCurves& keys : curves) {
    JointPose& joint = pose[keys.joint];
    if (!keys.position.empty()) joint.position = SampleKeys(keys.position, time);
    if (!keys.rotation.empty()) joint.rotation = math::Euler(SampleKeys(keys.rotation, time));
    if (!keys.scale.empty()) joint.scale = SampleKeys(keys.scale, time);
  }
}

}  // namespace engine
