#pragma once
// Runtime: the engine's one running world (a documented singleton, reached
// through Runtime::Current()). It owns every game object and scene, the frame
// clock, the routine scheduler and the frame loop.
//
// One frame (RunFrame), in this order:
//   1. a pending scene load is applied
//   2. Input hooks (joystick axes, keys, pointer events to widgets)
//   3. pending Starts, in the order the behaviours were created
//   4. fixed steps of fixedDeltaTime while fixed time lags frame time; each:
//      FixedUpdate, FixedStep hooks (physics step, trigger callbacks),
//      routines waiting for the fixed step
//   5. Update, then Update hooks
//   6. Tweens hooks
//   7. routines waiting on frames, seconds or predicates
//   8. Animation hooks (animators, animation events)
//   9. LateUpdate, then LateUpdate hooks
//  10. the destroy flush
//  11. Render hooks
//  12. routines waiting for the end of the frame, then EndOfFrame hooks
//
// Exceptions thrown by behaviours, routines and hooks are caught, logged as
// errors and kept for TakeErrors(); the frame goes on.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

enum class FramePhase { Input, FixedStep, Update, Tweens, Animation, LateUpdate, Render, EndOfFrame };

struct RuntimeOptions {
  double fixedDeltaTime = 0.02;
  double maximumDeltaTime = 1.0 / 3.0;
  // Frames an asynchronous scene load spends preparing before it can activate.
  int asyncLoadFrames = 2;
};

// An asynchronous scene load. progress climbs to 0.9 while the scene is being
// prepared and holds there while allowSceneActivation is false; activation
// replaces the active scene, then progress is 1 and isDone true.
struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
};

using SceneBuilder = std::function<void(Scene&)>;

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();  // destroys every object (OnDisable, OnDestroy), then the scenes
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static bool Exists();

  // Runs one frame of deltaSeconds of game time (capped at maximumDeltaTime);
  // realDeltaSeconds advances the real-time clock (headless: the same value).
  void RunFrame(double deltaSeconds, double realDeltaSeconds);
  void RunFrame(double deltaSeconds) { RunFrame(deltaSeconds, deltaSeconds); }

  // Hooks for the modules above the core (input, physics, tweens, animation,
  // renderer). Hooks of one phase run in the order they were added. A hook may
  // add and remove hooks: one added first runs at its phase's next run, one
  // removed does not run after its removal, and the others run as before.
  int AddHook(FramePhase phase, std::function<void()> hook);
  void RemoveHook(int token);

  // Errors caught since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(m_errors, {}); }
  // Raised with each error as it is caught, inside the failing call's frame phase.
  Event<const std::string&> onError;

  // Scenes.
  void RegisterScene(std::string name, SceneBuilder builder);
  bool IsSceneRegistered(const std::string& name) const { return m_builders.contains(name); }
  // Replaces the active scene at the start of the next frame.
  void LoadScene(const std::string& name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  // Replaces the active scene now (used at boot, before the first frame).
  void LoadSceneNow(const std::string& name);
  Scene& activeScene() const { return *m_activeScene; }
  Scene& persistentScene() const { return *m_persistentScene; }
  // Loaded scenes in load order; the persistent scene last.
  std::vector<Scene*> loadedScenes() const;
  // The same, one by one, without building a list (for work done every frame).
  template <class Visit>
  void ForEachLoadedScene(Visit&& visit) const {
    for (const auto& scene : m_scenes) visit(*scene);
    visit(*m_persistentScene);
  }

  // Clock.
  double time() const { return m_time; }
  double deltaTime() const { return m_inFixedStep ? m_options.fixedDeltaTime : m_deltaTime; }
  double fixedDeltaTime() const { return m_options.fixedDeltaTime; }
  double fixedTime() const { return static_cast<double>(m_fixedSteps) * m_options.fixedDeltaTime; }
  uint64_t fixedStepCount() const { return m_fixedSteps; }
  double realtimeSinceStartup() const { return m_realtime; }
  uint64_t frameCount() const { return m_frameCount; }
  bool inFixedStep() const { return m_inFixedStep; }
  int targetFrameRate() const { return m_targetFrameRate; }
  void SetTargetFrameRate(int fps) { m_targetFrameRate = fps; }

  std::size_t objectCount() const { return m_objects.size(); }

  // The device reports low memory (raised by the platform).
  Event<> lowMemory;
  // Modules register how they drop assets nothing uses any more;
  // UnloadUnusedAssets runs them all.
  void AddAssetUnloader(std::function<void()> unloader) { m_assetUnloaders.push_back(std::move(unloader)); }
  void UnloadUnusedAssets();

  // The runtime's one T (physics world, tween manager, UI input...), created on
  // first use as T(Runtime&) and destroyed with the runtime, after every object
  // and in reverse order of creation. A subsystem installs its hooks in its
  // constructor.
  template <class T>
  T& Subsystem();
  // The T if it was created, else nullptr.
  template <class T>
  T* FindSubsystem() const;

  // Runs fn, catching and recording what it throws; what names the call.
  template <class F>
  void Guarded(std::string_view what, const Object* subject, F&& fn);

 private:
  friend class GameObject;
  friend class Behaviour;
  friend struct RoutineState;
  friend void Destroy(GameObject&, double);
  friend void Destroy(Component&);
  friend void DontDestroyOnLoad(GameObject&);

  struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;
    bool async = false;
  };
  struct Hook {
    int token;
    FramePhase phase;
    std::function<void()> fn;
  };

  // Object model.
  GameObject& CreateObject(std::string name, Transform* parent);
  void RegisterBehaviour(Behaviour& behaviour);
  void UpdateActivation(GameObject& root);
  void Awaken(Behaviour& behaviour);
  void SetBehaviourEnabled(Behaviour& behaviour, bool enabled);
  void DestroyLater(GameObject& object, double delay);
  void DestroyLater(Component& component);
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void FlushDestroyed();
  void RecordError(std::string message);

  // Frame.
  void ApplySceneLoads();
  void ActivateScene(const std::string& name);
  void QueueStart(Behaviour& behaviour);
  void RunStarts();
  void RunBehaviours(uint8_t phase);
  void CompactBehaviours();
  void RunHooks(FramePhase phase);
  void StartRoutine(std::shared_ptr<RoutineState> state);
  void ResumeRoutines(WaitKind kind);
  bool IsReady(const RoutineState& state, WaitKind phaseKind);
  void CompactRoutines();

  RuntimeOptions m_options;
  std::vector<std::unique_ptr<GameObject>> m_objects;
  // The behaviours that may still have a FixedUpdate, Update or LateUpdate of
  // their own, in creation order. Destroyed ones (left as nullptr) and those
  // whose base methods have all run, clearing their phases, leave at the
  // flush, so that the frame's phases do not walk every renderer and collider.
  std::vector<Behaviour*> m_updating;
  // Behaviours that may be due a Start, as a heap on their creation order.
  struct StartEntry {
    uint64_t order;
    Ref<Behaviour> behaviour;
    bool operator>(const StartEntry& other) const { return order > other.order; }
  };
  std::vector<StartEntry> m_startQueue;
  std::vector<StartEntry> m_nextFrameStarts;  // RunStarts' scratch, kept between frames
  uint64_t m_nextCreationOrder = 1;
  std::vector<Ref<GameObject>> m_destroyQueue;
  std::vector<Ref<Component>> m_componentDestroyQueue;
  std::vector<std::pair<double, Ref<GameObject>>> m_delayedDestroy;
  std::vector<std::shared_ptr<RoutineState>> m_routines;

  std::vector<std::unique_ptr<Scene>> m_scenes;  // loaded, in load order
  std::unique_ptr<Scene> m_persistentScene;
  Scene* m_activeScene = nullptr;
  int m_nextSceneHandle = 1;
  std::map<std::string, SceneBuilder> m_builders;
  std::deque<PendingLoad> m_pendingLoads;
  int m_loadFramesDone = 0;

  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> m_subsystems;
  std::vector<std::function<void()>> m_assetUnloaders;
  static constexpr int kRemovedHook = 0;  // tokens start at 1
  std::vector<Hook> m_hooks;
  int m_nextHookToken = 1;
  int m_hookRuns = 0;  // hook runs under way (a hook may run a frame)
  std::vector<std::string> m_errors;

  double m_time = 0, m_deltaTime = 0, m_realtime = 0;
  uint64_t m_frameCount = 0, m_fixedSteps = 0;
  bool m_inFixedStep = false;
  int m_targetFrameRate = -1;
  bool m_updatingToCompact = false;
};

template <class T>
T& Runtime::Subsystem() {
  if (T* existing = FindSubsystem<T>()) return *existing;
  auto created = std::make_shared<T>(*this);
  m_subsystems.emplace_back(std::type_index(typeid(T)), created);
  return *created;
}

template <class T>
T* Runtime::FindSubsystem() const {
  for (const auto& [type, subsystem] : m_subsystems)
    if (type == std::type_index(typeid(T))) return static_cast<T*>(subsystem.get());
  return nullptr;
}

template <class F>
void Runtime::Guarded(std::string_view what, const Object* subject, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    std::string message(what);
    if (auto* component = dynamic_cast<const Component*>(subject))
      message += " of " + std::string(component->ShortTypeName()) + " on '" + component->gameObject().name() + "'";
    RecordError(message + ": " + e.what());
  }
}

}  // namespace engine
