#pragma once
// Animator: plays an AnimatorController on a model. Each frame, in the frame's
// animation phase, every enabled animator on an active object advances by the
// frame's delta time (headless exactly as in a window), in this order per
// layer: a pending Play is applied, the playing states advance, a transition
// may be taken (not while one is blending), then the pose is written to the
// joints and the animation events the clips passed are delivered to the
// behaviours of the animator's object (see AnimationEventReceiver.h).
//
// Joints are the descendants of the animator's object, found by name when the
// animator first runs with a controller. Their local pose at that moment is
// the rest pose: a channel (position, rotation, scale) that some clip of the
// controller drives is written every frame, from the playing clip when it
// keys it and from the rest pose otherwise. Later layers override earlier
// ones on the channels they key.
//
// An event fires once per pass of its clip, at the first frame whose clip time
// has reached it (looping states fire it again each loop; a state entered at a
// normalized time skips the events before it). During a blend both states
// play and fire their events.
//
// Triggers stay set until a transition that tests them is taken, and are
// cleared after every layer has run. Names the controller does not know (a
// parameter, or a state given to Play) log a warning and change nothing.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"

namespace engine {

// A layer's playing state, as GetCurrentStateInfo reports it. Empty (IsName
// always false) when the animator has no controller.
struct AnimatorStateInfo {
  std::string name;          // "Idle"
  std::string layerName;     // "Base Layer"
  float normalizedTime = 0;  // completed passes in the integer part, progress in the fraction
  float length = 0;          // the clip's length in seconds
  float speed = 1;
  bool loop = false;

  // True for the state's name, "Idle", or its full name, "Base Layer.Idle".
  bool IsName(std::string_view stateName) const;
};

class Animator final : public Behaviour {
  ENGINE_COMPONENT(engine::Animator)

  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  const std::shared_ptr<const AnimatorController>& controller() const { return m_controller; }
  // Starts the controller over: every layer in its first state at time 0, every
  // parameter false. The previous controller's joints go back to their rest
  // pose first; with nullptr the animator then stands still.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  // Jumps to the state without a blend at the layer's next update, starting at
  // normalizedTime (0.5: half-way through the first pass). Until then the
  // current state info still reports the old state.
  void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  // A layer out of range throws std::out_of_range (when there is a controller).
  // During a blend the current state is the one being left and the next state
  // the one being entered.
  AnimatorStateInfo GetCurrentStateInfo(int layer) const;
  AnimatorStateInfo GetNextStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  int layerCount() const { return static_cast<int>(m_layers.size()); }

  // Multiplies the playing speed of every state and blend; 0 pauses.
  float speed() const { return m_speed; }
  void SetSpeed(float speed);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimatorSystem;

  struct Playback {
    int state = 0;
    double time = 0;            // seconds of clip time since the state was entered
    int pass = 0;               // loops completed, as far as events are concerned
    std::size_t nextEvent = 0;  // first event of the pass not fired yet
  };
  struct LayerPlayback {
    Playback current;
    std::optional<Playback> next;  // the state being blended in
    double blendTime = 0, blendDuration = 0;
    std::optional<std::pair<int, float>> pendingPlay;  // state, normalized time
  };

  void Advance(double deltaSeconds);
  void AdvanceLayer(int layer, double deltaSeconds);
  void AdvancePlayback(int layer, Playback& playback, double deltaSeconds);
  void TakeTransition(int layer);
  void PoseLayer(int layer);
  void Bind();
  void ApplyPose();
  void DeliverEvents();

  Playback Enter(int layer, int state, float normalizedTime) const;
  const AnimatorState& StateOf(int layer, const Playback& playback) const;
  const AnimationClip& ClipOf(int layer, const Playback& playback) const;
  AnimatorStateInfo Info(int layer, const Playback& playback) const;
  const LayerPlayback& CheckedLayer(int layer) const;
  // The parameter's index if it exists with that type; else logs and gives -1.
  int Parameter(std::string_view name, AnimatorParameterType type) const;

  std::shared_ptr<const AnimatorController> m_controller;
  std::vector<LayerPlayback> m_layers;
  std::vector<bool> m_parameters;
  std::vector<int> m_consumedTriggers;
  float m_speed = 1;

  bool m_bound = false;
  std::vector<Ref<Transform>> m_joints;  // like controller()->joints(); empty where not found
  std::vector<JointPose> m_rest, m_pose, m_blendFrom, m_blendTo;

  std::vector<std::string> m_firedEvents;
  std::set<std::string, std::less<>> m_unansweredEvents;
};

}  // namespace engine
