#pragma once
// AnimatorController: the authored graph an Animator plays. Layers of named
// states (each plays a clip at a speed, once or looping), bool and trigger
// parameters, transitions between states, and the clips themselves.
//
// Controllers are loaded from JSON (format in content/animators/README.md) and
// are immutable once loaded, so one controller is shared by every animator that
// plays it. A fault in the file throws std::runtime_error naming the file, the
// JSON pointer of the fault and what was expected:
//   "Hunter.json: /layers/0/states/2/clip: expected a string".
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;  // every parameter starts false
};

// The fastest a state plays its clip.
inline constexpr float kMaxStateSpeed = 100;

struct AnimatorState {
  std::string name;
  int clip = 0;     // index into clips()
  float speed = 1;  // above 0, at most kMaxStateSpeed
  bool loop = false;
};

// Holds when the parameter has this value; a trigger condition holds while the
// trigger is set.
struct AnimatorCondition {
  int parameter = 0;  // index into parameters()
  bool value = true;
};

// Taken when every condition holds and, with an exit time, once the source
// state's normalized time has reached it (1: the clip has played through).
// The destination starts at its beginning; with a duration the two states
// blend over that many seconds.
struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;  // a state of the layer, or kAnyState
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;
  float duration = 0;
};

// A layer starts in its first state. Transitions are tried in order; the first
// that can be taken wins.
struct AnimatorLayer {
  std::string name;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
};

// A joint that some clip drives, and which of its channels are driven.
struct AnimatedJoint {
  std::string name;
  bool position = false, rotation = false, scale = false;
};

class AnimatorController {
 public:
  static std::shared_ptr<const AnimatorController> Load(const std::filesystem::path& file);
  // source names the text in error messages (usually its file name).
  static std::shared_ptr<const AnimatorController> Parse(std::string_view json, const std::string& source);

  const std::vector<AnimatorParameter>& parameters() const { return m_parameters; }
  const std::vector<AnimationClip>& clips() const { return m_clips; }
  const std::vector<AnimatorLayer>& layers() const { return m_layers; }
  const std::vector<AnimatedJoint>& joints() const { return m_joints; }

  // Index of the parameter, or -1.
  int FindParameter(std::string_view name) const;
  // Index of the state in that layer, named "State" or "Layer.State"; or -1.
  int FindState(int layer, std::string_view name) const;

 private:
  friend class AnimatorControllerReader;
  AnimatorController() = default;

  std::vector<AnimatorParameter> m_parameters;
  std::vector<AnimationClip> m_clips;
  std::vector<AnimatorLayer> m_layers;
  std::vector<AnimatedJoint> m_joints;
};

}  // namespace engine
