#pragma once
// AnimationClip: a timed motion of a model's joints, plus the animation events
// that fire at given times. A clip may have no keys at all: it then only counts
// time and fires its events (a UI countdown).
//
// Keys are interpolated linearly; before the first key a channel holds the
// first value, after the last key the last value. Rotation keys are Euler
// degrees (engine::math convention) interpolated as numbers, so one clip can
// spin a joint through 360 degrees.
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct Keyframe {
  float time = 0;
  glm::vec3 value{0};
};

// The keys of one joint; an empty list leaves that channel to the rest pose.
struct JointCurves {
  int joint = 0;  // index into AnimatorController::joints()
  std::vector<Keyframe> position, rotation, scale;
};

struct AnimationEvent {
  float time = 0;
  std::string name;
};

struct JointPose {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{1};
};

struct AnimationClip {
  std::string name;
  float length = 1;                    // seconds, at least 0.01
  std::vector<JointCurves> curves;     // keys in time order
  std::vector<AnimationEvent> events;  // in time order

  // Writes the channels this clip keys, at `time` seconds into the clip, into
  // pose (indexed like the controller's joints); other channels are left alone.
  void Sample(float time, std::vector<JointPose>& pose) const;
};

}  // namespace engine
