/*
 * Plays controllers on models: once a frame a hook walks the enabled animators, and each turns
 * elapsed time into clip times, transitions, a blended pose and a list of fired events.
 * SetController resets layers and parameters, and the next Advance binds the joints before it
 * writes a pose. Layers share one pose and one set of parameters and run in index order, so a
 * later layer overwrites the channels it keys. The pose reaches the joints before events are
 * delivered, so receivers see the new pose, and what they change through Play or the parameters
 * takes effect in the next Advance.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Clip times that land on an event or a clip end within this many seconds
// count as reached, so frame times summed in floating point fire on the frame
// the author meant.
constexpr double kTimeTolerance = 1e-5;
// The passes of a looping clip one frame plays through, events and all.
constexpr int kMaxPassesPerFrame = 4;

// Searches depth first, so a match deep under the first child wins over a direct child further
// along. The parent's own name is not tested, and where names repeat only the first match is
// reached.
Transform* FindDescendant(const Transform& parent, std::string_view name) {
  for (Transform* child : parent.children()) {
    if (child->gameObject().name() == name) return child;
    if (Transform* found = FindDescendant(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

// Advances the enabled animators once per frame, in the order they were enabled.
class AnimatorSystem {
 public:
  explicit AnimatorSystem(Runtime& runtime)
      : m_runtime(runtime), m_hook(runtime.AddHook(FramePhase::Animation, [this] { AdvanceAll(); })) {}
  ~AnimatorSystem() { m_runtime.RemoveHook(m_hook); }
  AnimatorSystem(const AnimatorSystem&) = delete;
  AnimatorSystem& operator=(const AnimatorSystem&) = delete;

  void Add(Animator& animator) { m_animators.emplace_back(&animator); }
  // Leaves a hole, compacted after the frame's pass: an event may disable an animator mid-pass.
  void Remove(const Animator& animator) {
    for (Ref<Animator>& entry : m_animators)
      if (entry.id() == animator.id()) entry.reset();
  }

 private:
  void AdvanceAll() {
    const double deltaSeconds = m_runtime.deltaTime();
    const std::size_t count = m_animators.size();  // animators enabled during the pass start next frame
    // Indexes rather than iterators, because Add may grow the vector while an event action runs.
    // An animator switched off and on again mid-pass leaves a hole here and comes back at the end,
    // past count, so it is not advanced twice.
    for (std::size_t i = 0; i < count; ++i)
      if (Animator* animator = m_animators[i].get())
        m_runtime.Guarded("animation update", animator, [&] { animator->Advance(deltaSeconds); });
    std::erase_if(m_animators, [](const Ref<Animator>& entry) { return !entry; });
  }

  Runtime& m_runtime;
  int m_hook;
  std::vector<Ref<Animator>> m_animators;
};

// The length is compared first, which keeps the index of the dot in range: "Base Layer.Idle" has
// 10 + 1 + 4 = 15 characters. An empty name means there is no state to report, and then even an
// empty query is refused.
bool AnimatorStateInfo::IsName(std::string_view stateName) const {
  if (name.empty()) return false;
  if (stateName == name) return true;
  return stateName.size() == layerName.size() + 1 + name.size() && stateName.starts_with(layerName) &&
         stateName[layerName.size()] == '.' && stateName.ends_with(name);
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  // Has to run while m_controller is still the old one, since ApplyPose walks its joints in step
  // with m_joints. It also lets the next Bind record the rest pose instead of a frame of the old
  // animation.
  if (m_bound) {
    m_pose = m_rest;
    ApplyPose();
  }
  m_controller = std::move(controller);
  m_bound = false;
  m_layers.clear();
  m_parameters.clear();
  m_consumedTriggers.clear();
  if (!m_controller) return;
  m_parameters.assign(m_controller->parameters().size(), false);
  m_layers.resize(m_controller->layers().size());
  for (int layer = 0; layer < layerCount(); ++layer) m_layers[layer].current = Enter(layer, 0, 0);
}

void Animator::SetSpeed(float speed) {
  // Written as a negation so that NaN is refused too.
  if (!(speed >= 0)) throw std::invalid_argument("Animator speed must be 0 or more, not " + std::to_string(speed));
  m_speed = speed;
}

void Animator::OnEnable() { Runtime::Current().Subsystem<AnimatorSystem>().Add(*this); }

void Animator::OnDisable() {
  if (auto* system = Runtime::Current().FindSubsystem<AnimatorSystem>()) system->Remove(*this);
}

// ---- parameters and queries ---------------------------------------------------

int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
  auto warn = [&](const std::string& what) { Log::Warning("Animator on '" + gameObject().name() + "'" + what); };
  if (!m_controller) {
    warn(" has no controller");
    return -1;
  }
  const int index = m_controller->FindParameter(name);
  if (index < 0) {
    warn(": parameter '" + std::string(name) + "' does not exist");
    return -1;
  }
  if (m_controller->parameters()[index].type != type) {
    warn(": parameter '" + std::string(name) + "' is not a " +
         (type == AnimatorParameterType::Bool ? "bool" : "trigger"));
    return -1;
  }
  return index;
}

// The flag waits for the next TakeTransition. That is not called during a blend, so a trigger set
// then stays up and can start a transition on the frame the blend ends.
void Animator::SetTrigger(std::string_view name) {
  if (const int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) m_parameters[i] = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (const int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) m_parameters[i] = false;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (const int i = Parameter(name, AnimatorParameterType::Bool); i >= 0) m_parameters[i] = value;
}

bool Animator::GetBool(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::Bool);
  return i >= 0 && m_parameters[i];
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (!m_controller) {
    Log::Warning("Animator on '" + gameObject().name() + "' has no controller");
    return;
  }
  CheckedLayer(layer);
  if (!(normalizedTime >= 0) || std::isinf(normalizedTime))
    throw std::invalid_argument("Play needs a normalized time of 0 or more, not " + std::to_string(normalizedTime));
  const int state = m_controller->FindState(layer, stateName);
  if (state < 0) {
    Log::Warning("Animator on '" + gameObject().name() + "': no state '" + std::string(stateName) + "' in layer " +
                 std::to_string(layer));
    return;
  }
  // Only the request is stored, so a second Play before the next update replaces the first, and
  // SetController discards it with the layers.
  m_layers[layer].pendingPlay = {state, normalizedTime};
}

const Animator::LayerPlayback& Animator::CheckedLayer(int layer) const {
  if (layer < 0 || layer >= layerCount())
    throw std::out_of_range("Animator on '" + gameObject().name() + "' has no layer " + std::to_string(layer));
  return m_layers[layer];
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  if (!m_controller) return {};
  return Info(layer, CheckedLayer(layer).current);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
  if (!m_controller) return {};
  const LayerPlayback& playback = CheckedLayer(layer);
  return playback.next ? Info(layer, *playback.next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const { return m_controller && CheckedLayer(layer).next.has_value(); }

const AnimatorState& Animator::StateOf(int layer, const Playback& playback) const {
  return m_controller->layers()[layer].states[playback.state];
}

const AnimationClip& Animator::ClipOf(int layer, const Playback& playback) const {
  return m_controller->clips()[StateOf(layer, playback).clip];
}

// The time is not clamped, so a state that does not loop can pass 1: 3 seconds into a 2 second
// clip it reports 1.5. The length is the clip's own, not shortened by the state's speed.
AnimatorStateInfo Animator::Info(int layer, const Playback& playback) const {
  const AnimatorState& state = StateOf(layer, playback);
  const float length = ClipOf(layer, playback).length;
  return {
      state.name, m_controller->layers()[layer].name, static_cast<float>(playback.time / length), length, state.speed,
      state.loop};
}

// ---- the frame's update ---------------------------------------------------------

Animator::Playback Animator::Enter(int layer, int state, float normalizedTime) const {
  // Starts a playback at a point measured in clip lengths. At 2.5 on a looping 2 second clip, time
  // is 5, pass is 2 and timeInPass is 1, so events before 1 second are skipped and one at exactly
  // 1 still fires. Without a loop, pass stays 0 and timeInPass is 5, past every event, so none
  // fire.
  Playback playback{.state = state};
  const AnimationClip& clip = ClipOf(layer, playback);
  playback.time = static_cast<double>(normalizedTime) * clip.length;
  if (StateOf(layer, playback).loop) playback.pass = static_cast<int>(std::floor(normalizedTime));
  const double timeInPass = playback.time - playback.pass * static_cast<double>(clip.length);
  while (playback.nextEvent < clip.events.size() && clip.events[playback.nextEvent].time + kTimeTolerance < timeInPass)
    ++playback.nextEvent;
  return playback;
}

void Animator::Advance(double deltaSeconds) {
  if (!m_controller) return;
  if (!m_bound) Bind();
  m_pose = m_rest;
  for (int layer = 0; layer < layerCount(); ++layer) AdvanceLayer(layer, deltaSeconds * m_speed);
  // Cleared after every layer has run, so one trigger can drive several layers.
  for (int trigger : m_consumedTriggers) m_parameters[trigger] = false;
  m_consumedTriggers.clear();
  ApplyPose();
  DeliverEvents();
}

void Animator::AdvanceLayer(int layer, double deltaSeconds) {
  LayerPlayback& playback = m_layers[layer];
  if (playback.pendingPlay) {
    playback.current = Enter(layer, playback.pendingPlay->first, playback.pendingPlay->second);
    playback.next.reset();
    playback.pendingPlay.reset();
  }
  AdvancePlayback(layer, playback.current, deltaSeconds);
  if (playback.next) {
    AdvancePlayback(layer, *playback.next, deltaSeconds);
    // The blend runs at the animator's speed but ignores the speed of either state, and at speed 0
    // it stands still. When it ends, the entered state becomes current with the time and event
    // position it has already reached.
    playback.blendTime += deltaSeconds;
    if (playback.blendTime + kTimeTolerance >= playback.blendDuration) {
      playback.current = *playback.next;
      playback.next.reset();
    }
  }
  // Takes at most one transition per layer and frame. The state it enters first advances next
  // frame, so this frame shows it at time 0, or at weight 0 if there is a blend.
  if (!playback.next) TakeTransition(layer);
  PoseLayer(layer);
}

void Animator::AdvancePlayback(int layer, Playback& playback, double deltaSeconds) {
  const AnimatorState& state = StateOf(layer, playback);
  const AnimationClip& clip = ClipOf(layer, playback);
  playback.time += deltaSeconds * state.speed;
  // However fast it plays, a loop fires the events of a few passes a frame and skips the rest.
  if (state.loop) {
    // With a 1 second clip, pass 0 and a jump to 10.5 seconds, passesBehind is 10, so pass moves
    // to 6: passes 6 to 9 fire whole, then pass 10 up to its middle.
    const double behind = playback.time - playback.pass * static_cast<double>(clip.length);
    const double passesBehind = std::floor(behind / clip.length);
    if (passesBehind > kMaxPassesPerFrame) {
      playback.pass += static_cast<int>(passesBehind) - kMaxPassesPerFrame;
      playback.nextEvent = 0;
    }
  }
  // Each round fires what is due in one pass, then wraps if the pass is over. No event lies past
  // the clip's length and both tests share a tolerance, so a wrap drops none; an event at the very
  // end fires before the next pass's event at 0. Without a loop, time keeps growing past the
  // length, which exit times above 1 count on.
  for (;;) {
    const double passStart = playback.pass * static_cast<double>(clip.length);
    while (playback.nextEvent < clip.events.size() &&
           passStart + clip.events[playback.nextEvent].time <= playback.time + kTimeTolerance)
      m_firedEvents.push_back(clip.events[playback.nextEvent++].name);
    if (!state.loop || playback.time + kTimeTolerance < passStart + clip.length) return;
    ++playback.pass;
    playback.nextEvent = 0;
  }
}

void Animator::TakeTransition(int layer) {
  LayerPlayback& playback = m_layers[layer];
  // The first match in list order is taken, so order is priority. An exit time counts from
  // entering the state, in clip lengths, and not within each pass: 0.5 on a looping clip stays met
  // from the middle of the first pass on.
  for (const AnimatorTransition& transition : m_controller->layers()[layer].transitions) {
    if (transition.from != AnimatorTransition::kAnyState && transition.from != playback.current.state) continue;
    if (transition.exitTime && playback.current.time + kTimeTolerance <
                                   *transition.exitTime * static_cast<double>(ClipOf(layer, playback.current).length))
      continue;
    if (!std::all_of(transition.conditions.begin(), transition.conditions.end(),
                     [&](const AnimatorCondition& c) { return m_parameters[c.parameter] == c.value; }))
      continue;
    for (const AnimatorCondition& condition : transition.conditions)
      if (m_controller->parameters()[condition.parameter].type == AnimatorParameterType::Trigger)
        m_consumedTriggers.push_back(condition.parameter);
    const Playback entered = Enter(layer, transition.to, 0);
    // blendDuration is thus above 0 whenever next is set, and PoseLayer can divide by it.
    if (transition.duration > 0) {
      playback.next = entered;
      playback.blendTime = 0;
      playback.blendDuration = transition.duration;
    } else {
      playback.current = entered;
    }
    return;
  }
}

void Animator::PoseLayer(int layer) {
  const LayerPlayback& playback = m_layers[layer];
  auto sample = [&](const Playback& p, std::vector<JointPose>& pose) {
    const AnimationClip& clip = ClipOf(layer, p);
    const double time = StateOf(layer, p).loop ? std::fmod(p.time, static_cast<double>(clip.length))
                                               : std::min(p.time, static_cast<double>(clip.length));
    clip.Sample(static_cast<float>(time), pose);
  };
  if (!playback.next) {
    sample(playback.current, m_pose);
    return;
  }
  // Both copies start from what earlier layers left in m_pose, so a channel that only one of the
  // two states keys blends to or from that value, and one that neither keys keeps it.
  m_blendFrom = m_pose;
  m_blendTo = m_pose;
  sample(playback.current, m_blendFrom);
  sample(*playback.next, m_blendTo);
  const float weight = static_cast<float>(playback.blendTime / playback.blendDuration);
  for (std::size_t i = 0; i < m_pose.size(); ++i) {
    m_pose[i].position = glm::mix(m_blendFrom[i].position, m_blendTo[i].position, weight);
    m_pose[i].rotation = glm::slerp(m_blendFrom[i].rotation, m_blendTo[i].rotation, weight);
    m_pose[i].scale = glm::mix(m_blendFrom[i].scale, m_blendTo[i].scale, weight);
  }
}

void Animator::Bind() {
  // Set even if joints are missing, so each is searched for and warned about once per controller,
  // not every frame. A missing one keeps its empty slot, because curves and poses go by index.
  m_bound = true;
  const auto& joints = m_controller->joints();
  m_joints.assign(joints.size(), {});
  m_rest.assign(joints.size(), {});
  for (std::size_t i = 0; i < joints.size(); ++i) {
    Transform* joint = FindDescendant(transform(), joints[i].name);
    if (!joint) {
      Log::Warning("Animator on '" + gameObject().name() + "': no joint '" + joints[i].name + "' under it");
      continue;
    }
    m_joints[i] = joint;
    m_rest[i] = {joint->localPosition(), joint->localRotation(), joint->localScale()};
  }
}

void Animator::ApplyPose() {
  const auto& joints = m_controller->joints();
  for (std::size_t i = 0; i < joints.size(); ++i) {
    Transform* joint = m_joints[i].get();
    if (!joint) continue;
    if (joints[i].position) joint->SetLocalPosition(m_pose[i].position);
    if (joints[i].rotation) joint->SetLocalRotation(m_pose[i].rotation);
    if (joints[i].scale) joint->SetLocalScale(m_pose[i].scale);
  }
}

void Animator::DeliverEvents() {
  Runtime& runtime = Runtime::Current();
  // Only Advance adds to the list, so it stays put while actions run; they may
  // switch the animator off, which drops the rest of the frame's events.
  for (std::size_t i = 0; i < m_firedEvents.size() && isActiveAndEnabled(); ++i) {
    const std::string& name = m_firedEvents[i];
    // All receivers get the same object, so several may act on one event, and a single answer is
    // enough to prevent the warning.
    AnimationEvents event(name);
    for (Behaviour* behaviour : GetComponents<Behaviour>())
      if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(behaviour))
        runtime.Guarded("animation event '" + name + "'", behaviour, [&] { receiver->RegisterAnimationEvents(event); });
    if (!event.answered() && m_unansweredEvents.insert(name).second)
      Log::Warning("Animation event '" + name + "' on '" + gameObject().name() + "' has no receiver");
  }
  m_firedEvents.clear();
}

}  // namespace engine
