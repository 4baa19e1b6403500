/*
 * Turns a JSON document into a controller in which clips, joints, parameters and transition
 * targets are plain indexes. Load hands a file's text to Parse, which parses it and runs the
 * reader over the result. The reader goes through parameters, then clips, then layers, because
 * states refer to clips, and transitions to parameters and states. The first fault throws
 * std::runtime_error with the source and the place in the document, and the half-built controller
 * is dropped. Indexes are positions in the controller's lists, which only grow while reading, so
 * they stay valid.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;
using Pointer = Json::json_pointer;

// Reads one controller document, failing at the first fault with its pointer.
class AnimatorControllerReader {
 public:
  explicit AnimatorControllerReader(const std::string& source) : m_source(source) {}

  std::shared_ptr<const AnimatorController> Read(const Json& root) {
    auto controller = std::shared_ptr<AnimatorController>(new AnimatorController());
    m_controller = controller.get();
    const Pointer at;
    ExpectObject(root, at, {"parameters", "clips", "layers"});
    // Parameters and clips may be left out, but a state needs a clip by name, so a document
    // without clips still fails no later than its first state.
    if (root.contains("parameters")) ReadParameters(root["parameters"], at / "parameters");
    if (root.contains("clips")) ReadClips(root["clips"], at / "clips");
    const Json& layers = Array(Required(root, at, "layers"), at / "layers");
    if (layers.empty()) Fail(at / "layers", "expected at least one layer");
    for (std::size_t i = 0; i < layers.size(); ++i) ReadLayer(layers[i], at / "layers" / i, i);
    return controller;
  }

 private:
  // Gives messages such as "hero.json: /layers/0/states/1/clip: no clip named 'Run'". The root's
  // pointer is empty text and is shown as "/" instead. Being noreturn lets helpers such as
  // stateIndex end in a call to it without a return value.
  [[noreturn]] void Fail(const Pointer& at, const std::string& what) const {
    throw std::runtime_error(m_source + ": " + (at.empty() ? "/" : at.to_string()) + ": " + what);
  }

  // Members of an object; an unknown member is most likely a typo.
  void ExpectObject(const Json& value, const Pointer& at, std::initializer_list<std::string_view> members) const {
    if (!value.is_object()) Fail(at, "expected an object");
    for (const auto& [key, _] : value.items())
      if (std::find(members.begin(), members.end(), key) == members.end()) Fail(at / key, "unknown member");
  }
  // The test comes first because operator[] on a const object must not be given a missing key. The
  // result refers into the document, which has to outlive it.
  const Json& Required(const Json& object, const Pointer& at, const std::string& key) const {
    if (!object.contains(key)) Fail(at / key, "missing");
    return object[key];
  }
  const Json& Array(const Json& value, const Pointer& at) const {
    if (!value.is_array()) Fail(at, "expected an array");
    return value;
  }
  // Refusing empty text keeps state names non-empty, and AnimatorStateInfo::IsName takes an empty
  // name to mean no state.
  std::string String(const Json& value, const Pointer& at) const {
    if (!value.is_string()) Fail(at, "expected a string");
    if (value.get_ref<const std::string&>().empty()) Fail(at, "expected a non-empty string");
    return value.get<std::string>();
  }
  float NonNegative(const Json& value, const Pointer& at) const {
    if (!value.is_number() || value.get<double>() < 0) Fail(at, "expected a number of at least 0");
    return value.get<float>();
  }
  float OptionalNonNegative(const Json& object, const Pointer& at, const std::string& key, float fallback) const {
    return object.contains(key) ? NonNegative(object[key], at / key) : fallback;
  }
  glm::vec3 Vector(const Json& value, const Pointer& at) const {
    if (!value.is_array() || value.size() != 3 ||
        !std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number(); }))
      Fail(at, "expected [x, y, z]");
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
  }
  // Keeps keys and events inside the clip. AdvancePlayback relies on this: it fires all events of
  // a pass before wrapping to the next only because none lies beyond the length.
  float TimeInClip(const Json& value, const Pointer& at, float length) const {
    if (!value.is_number() || value.get<double>() < 0 || value.get<double>() > length)
      Fail(at, "expected a time from 0 to the clip's length " + Format(length));
    return value.get<float>();
  }
  static std::string Format(float number) {
    std::ostringstream out;
    out << number;
    return out.str();
  }

  // The library's objects iterate in sorted key order, so a parameter's index follows its name and
  // not its place in the document. A type that is not a string compares unequal to both words and
  // fails the same way.
  void ReadParameters(const Json& parameters, const Pointer& at) {
    if (!parameters.is_object()) Fail(at, "expected an object");
    for (const auto& [name, type] : parameters.items()) {
      if (type != "bool" && type != "trigger") Fail(at / name, "expected \"bool\" or \"trigger\"");
      m_controller->m_parameters.push_back(
          {name, type == "bool" ? AnimatorParameterType::Bool : AnimatorParameterType::Trigger});
    }
  }

  void ReadClips(const Json& clips, const Pointer& at) {
    if (!clips.is_object()) Fail(at, "expected an object");
    for (const auto& [name, clip] : clips.items()) ReadClip(name, clip, at / name);
  }

  void ReadClip(const std::string& name, const Json& json, const Pointer& at) {
    ExpectObject(json, at, {"length", "joints", "events"});
    AnimationClip clip{.name = name};
    const Json& length = Required(json, at, "length");
    // A floor keeps a looping clip from running thousands of passes in one frame.
    if (!length.is_number() || length.get<double>() < 0.01) Fail(at / "length", "expected at least 0.01 seconds");
    clip.length = length.get<float>();
    if (json.contains("joints")) {
      const Json& joints = json["joints"];
      if (!joints.is_object()) Fail(at / "joints", "expected an object");
      for (const auto& [joint, channels] : joints.items())
        clip.curves.push_back(ReadJoint(joint, channels, at / "joints" / joint, clip.length));
    }
    if (json.contains("events")) {
      const Json& events = Array(json["events"], at / "events");
      for (std::size_t i = 0; i < events.size(); ++i) {
        const Pointer eventAt = at / "events" / i;
        ExpectObject(events[i], eventAt, {"time", "name"});
        clip.events.push_back({TimeInClip(Required(events[i], eventAt, "time"), eventAt / "time", clip.length),
                               String(Required(events[i], eventAt, "name"), eventAt / "name")});
      }
      // Events may be listed in any order, but playback walks them with one forward cursor and
      // needs them sorted. The stable sort lets events at equal times fire in document order.
      std::stable_sort(clip.events.begin(), clip.events.end(),
                       [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    m_controller->m_clips.push_back(std::move(clip));
  }

  JointCurves ReadJoint(const std::string& name, const Json& json, const Pointer& at, float length) {
    ExpectObject(json, at, {"position", "rotation", "scale"});
    auto& joints = m_controller->m_joints;
    // Clips share one joint list: a joint named in an earlier clip is found again and keeps its
    // index, a new one is added at the end. Both clips' curves then point at the same slot of the
    // pose.
    auto joint = std::find_if(joints.begin(), joints.end(), [&](const AnimatedJoint& j) { return j.name == name; });
    if (joint == joints.end()) joint = joints.insert(joints.end(), AnimatedJoint{.name = name});
    JointCurves curves{.joint = static_cast<int>(joint - joints.begin())};
    // The flags are set and never cleared, so they gather over all clips: if one clip keys an
    // arm's position and another its rotation, both are driven, and the animator writes both every
    // frame. A missing channel leaves its key list empty and its flag alone.
    auto channel = [&](const char* key, std::vector<Keyframe>& keys, bool& driven) {
      if (!json.contains(key)) return;
      keys = ReadKeys(json[key], at / key, length);
      driven = true;
    };
    channel("position", curves.position, joint->position);
    channel("rotation", curves.rotation, joint->rotation);
    channel("scale", curves.scale, joint->scale);
    return curves;
  }

  std::vector<Keyframe> ReadKeys(const Json& json, const Pointer& at, float length) const {
    if (!json.is_array() || json.empty()) Fail(at, "expected an array of [time, [x, y, z]] keys");
    std::vector<Keyframe> keys;
    for (std::size_t i = 0; i < json.size(); ++i) {
      const Json& key = json[i];
      if (!key.is_array() || key.size() != 2) Fail(at / i, "expected [time, [x, y, z]]");
      const float time = TimeInClip(key[0], at / i / std::size_t{0}, length);
      // Unlike events, keys are not sorted but refused when out of order; two keys at the same
      // time pass.
      if (!keys.empty() && time < keys.back().time) Fail(at / i / std::size_t{0}, "keys must be in time order");
      keys.push_back({time, Vector(key[1], at / i / std::size_t{1})});
    }
    return keys;
  }

  void ReadLayer(const Json& json, const Pointer& at, std::size_t index) {
    ExpectObject(json, at, {"name", "states", "transitions"});
    AnimatorLayer layer;
    layer.name = json.contains("name") ? String(json["name"], at / "name")
                 : index == 0          ? "Base Layer"
                                       : "Layer " + std::to_string(index);
    const Json& states = Array(Required(json, at, "states"), at / "states");
    if (states.empty()) Fail(at / "states", "expected at least one state");
    // States go in one by one, so ReadState can check a name against those before it, and all are
    // in place before transitions look them up. The first becomes the layer's starting state.
    for (std::size_t i = 0; i < states.size(); ++i)
      layer.states.push_back(ReadState(states[i], at / "states" / i, layer));
    if (json.contains("transitions")) {
      // Document order is kept, and TakeTransition takes the first that fits, so earlier ones have
      // priority.
      const Json& transitions = Array(json["transitions"], at / "transitions");
      for (std::size_t i = 0; i < transitions.size(); ++i)
        layer.transitions.push_back(ReadTransition(transitions[i], at / "transitions" / i, layer));
    }
    m_controller->m_layers.push_back(std::move(layer));
  }

  AnimatorState ReadState(const Json& json, const Pointer& at, const AnimatorLayer& layer) const {
    ExpectObject(json, at, {"name", "clip", "speed", "loop"});
    AnimatorState state;
    state.name = String(Required(json, at, "name"), at / "name");
    if (state.name == "*") Fail(at / "name", "\"*\" stands for any state and cannot name one");
    if (std::any_of(layer.states.begin(), layer.states.end(),
                    [&](const AnimatorState& s) { return s.name == state.name; }))
      Fail(at / "name", "duplicate state '" + state.name + "'");
    const std::string clip = String(Required(json, at, "clip"), at / "clip");
    const auto& clips = m_controller->m_clips;
    const auto found = std::find_if(clips.begin(), clips.end(), [&](const AnimationClip& c) { return c.name == clip; });
    if (found == clips.end()) Fail(at / "clip", "no clip named '" + clip + "'");
    state.clip = static_cast<int>(found - clips.begin());
    if (json.contains("speed")) {
      // At 0 the state never ends; far beyond 100 a loop would run through thousands of passes a frame.
      const Json& speed = json["speed"];
      if (!speed.is_number() || !(speed.get<double>() > 0) || speed.get<double>() > kMaxStateSpeed)
        Fail(at / "speed", "expected a number above 0 and at most " + Format(kMaxStateSpeed));
      state.speed = speed.get<float>();
    }
    if (json.contains("loop")) {
      if (!json["loop"].is_boolean()) Fail(at / "loop", "expected true or false");
      state.loop = json["loop"].get<bool>();
    }
    return state;
  }

  AnimatorTransition ReadTransition(const Json& json, const Pointer& at, const AnimatorLayer& layer) const {
    ExpectObject(json, at, {"from", "to", "conditions", "exitTime", "duration"});
    // Matches the bare state name within this layer; a full name such as "Base Layer.Idle" is not
    // shortened here as it is in FindState.
    auto stateIndex = [&](const std::string& key) {
      const std::string name = String(Required(json, at, key), at / key);
      for (std::size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == name) return static_cast<int>(i);
      Fail(at / key, "no state named '" + name + "' in this layer");
    };
    AnimatorTransition transition;
    transition.from = json.contains("from") && json["from"] == "*" ? AnimatorTransition::kAnyState : stateIndex("from");
    transition.to = stateIndex("to");
    bool hasTrigger = false;
    if (json.contains("conditions")) {
      const Json& conditions = json["conditions"];
      if (!conditions.is_object()) Fail(at / "conditions", "expected an object");
      for (const auto& [name, value] : conditions.items()) {
        const Pointer conditionAt = at / "conditions" / name;
        const int parameter = m_controller->FindParameter(name);
        if (parameter < 0) Fail(conditionAt, "no parameter named '" + name + "'");
        if (!value.is_boolean()) Fail(conditionAt, "expected true or false");
        const bool trigger = m_controller->m_parameters[parameter].type == AnimatorParameterType::Trigger;
        // With false it would hold on every frame on which the trigger is not set.
        if (trigger && !value.get<bool>()) Fail(conditionAt, "a trigger condition must be true");
        hasTrigger = hasTrigger || trigger;
        transition.conditions.push_back({parameter, value.get<bool>()});
      }
    }
    // Counted in clip lengths since the state was entered, so it may exceed 1: 2.5 on a 2 second
    // clip means 5 seconds of clip time.
    if (json.contains("exitTime")) transition.exitTime = NonNegative(json["exitTime"], at / "exitTime");
    transition.duration = OptionalNonNegative(json, at, "duration", 0);
    // TakeTransition counts an empty condition list as met, so with neither the transition would
    // be taken at once.
    if (transition.conditions.empty() && !transition.exitTime) Fail(at, "needs conditions or an exit time");
    // Without a trigger to consume, an any-state transition would restart its
    // destination on every frame.
    if (transition.from == AnimatorTransition::kAnyState && !hasTrigger)
      Fail(at, "a transition from any state needs a trigger condition");
    return transition;
  }

  std::string m_source;
  AnimatorController* m_controller = nullptr;
};

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  // An empty file gives empty text and fails in Parse as invalid JSON.
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string());
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view json, const std::string& source) {
  Json root;
  // Library errors are rethrown as std::runtime_error, so a syntax error and a reader fault reach
  // the caller as the same type, both starting with the source.
  try {
    root = Json::parse(json);
  } catch (const Json::exception& e) {  // a syntax error, or a number too large for a double
    throw std::runtime_error(source + ": not valid JSON: " + e.what());
  }
  return AnimatorControllerReader(source).Read(root);
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < m_parameters.size(); ++i)
    if (m_parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

// Accepts a bare or a full name: "Base Layer.Run" begins with the layer's name, has a dot at index
// 10, and loses 11 characters to leave "Run". The size test keeps that index in range. A layer out
// of range throws from at, though Play has already checked it.
int AnimatorController::FindState(int layer, std::string_view name) const {
  const AnimatorLayer& l = m_layers.at(layer);
  if (name.starts_with(l.name) && name.size() > l.name.size() && name[l.name.size()] == '.')
    name.remove_prefix(l.name.size() + 1);
  for (std::size_t i = 0; i < l.states.size(); ++i)
    if (l.states[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
