/*
 * Drives the life of game objects, behaviours, scenes and routines from a single frame loop, with
 * one live instance reachable through a file-level pointer. Creation queues a behaviour for its
 * Start, RunStarts releases it to the update phases, and destruction first marks an object, then
 * deletes it at the flush. Callbacks may create, enable, destroy or start things while a list is
 * being walked, so the lists are indexed, copied, swapped out or only marked during a pass and
 * compacted later. User code runs through Guarded, which turns a std::exception into a recorded
 * error.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {
namespace {

Runtime* g_current = nullptr;
// Absorbs rounding in the summed clock, so that a step or wait due exactly now is not put off by a
// frame.
constexpr double kTimeEpsilon = 1e-9;

// Pre-order list of an object and its descendants.
void CollectTree(GameObject& object, std::vector<GameObject*>& out) {
  // Parents come before their children. UpdateActivation needs this order, and DestroyNow walks
  // the list backwards to get children first.
  out.push_back(&object);
  for (Transform* child : object.transform().children()) CollectTree(child->gameObject(), out);
}

}  // namespace

Runtime::Runtime(RuntimeOptions options) : m_options(options) {
  // Thrown before g_current is touched, and a constructor that throws runs no destructor, so the
  // runtime already running stays registered.
  if (g_current) throw std::logic_error("only one engine runtime can run at a time");
  g_current = this;
  // A scene exists before any load, so m_activeScene is valid for objects created at once. It
  // takes handle 1, the persistent scene 2 and the first loaded scene 3.
  m_scenes.push_back(std::make_unique<Scene>("", m_nextSceneHandle++));
  m_activeScene = m_scenes.back().get();
  m_persistentScene = std::make_unique<Scene>("DontDestroyOnLoad", m_nextSceneHandle++);
}

Runtime::~Runtime() {
  // Tear down as a closing app would: every object gets OnDisable and
  // OnDestroy, scenes first, persistent objects last.
  for (Scene* scene : loadedScenes()) {
    // A copy, because callbacks run by DestroyNow may create objects and so grow the scene's own
    // list.
    auto roots = scene->roots();
    for (GameObject* root : roots) DestroyNow(*root);
  }
  // Suspended routine frames go while the subsystems still exist, since destroying a frame runs
  // the destructors of its locals.
  for (auto& state : m_routines) state->DestroyFrames();
  m_routines.clear();
  while (!m_subsystems.empty()) m_subsystems.pop_back();
  // Cleared last, so that callbacks and subsystem destructors above can still call Current().
  g_current = nullptr;
}

Runtime& Runtime::Current() {
  if (!g_current) throw std::logic_error("no engine runtime is running");
  return *g_current;
}

bool Runtime::Exists() { return g_current != nullptr; }

void Runtime::RecordError(std::string message) {
  Log::Error(message);
  m_errors.push_back(message);
  onError.Invoke(m_errors.back());
}

void Runtime::UnloadUnusedAssets() {
  // Each unloader has its own guard, so one that throws does not keep the rest from running.
  for (auto& unload : m_assetUnloaders) Guarded("unloading unused assets", nullptr, unload);
}

// ---- hooks -------------------------------------------------------------------

int Runtime::AddHook(FramePhase phase, std::function<void()> hook) {
  m_hooks.push_back({m_nextHookToken, phase, std::move(hook)});
  return m_nextHookToken++;
}

void Runtime::RemoveHook(int token) {
  for (Hook& hook : m_hooks)
    if (hook.token == token) hook.token = kRemovedHook;
  // Erasing during a run would shift later hooks under the index in RunHooks and make it skip one.
  // In that case the outermost run does the erasing as it ends.
  if (m_hookRuns == 0) std::erase_if(m_hooks, [](const Hook& h) { return h.token == kRemovedHook; });
}

void Runtime::RunHooks(FramePhase phase) {
  // Like an event's handlers: a hook added meanwhile first runs at the phase's next run, a
  // removed one is only marked until no run is under way, so that no other hook moves.
  ++m_hookRuns;
  const std::size_t count = m_hooks.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (m_hooks[i].phase != phase || m_hooks[i].token == kRemovedHook) continue;
    auto fn = m_hooks[i].fn;  // the list may grow while it runs
    Guarded("frame hook", nullptr, fn);
  }
  if (--m_hookRuns == 0) std::erase_if(m_hooks, [](const Hook& h) { return h.token == kRemovedHook; });
}

// ---- objects -----------------------------------------------------------------

GameObject& Runtime::CreateObject(std::string name, Transform* parent) {
  // A child is created in its parent's scene, which need not be the active one.
  Scene& scene = parent ? parent->gameObject().scene() : *m_activeScene;
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
  GameObject& result = *object;
  // The index must match the object's place in m_objects, because DestroyNow uses it to remove the
  // object without a search.
  result.m_runtimeIndex = m_objects.size();
  m_objects.push_back(std::move(object));
  result.Attach(std::make_unique<Transform>());
  scene.AddRoot(result);
  if (parent) result.transform().SetParent(parent, false);
  return result;
}

void Runtime::RegisterBehaviour(Behaviour& behaviour) {
  m_updating.push_back(&behaviour);
  // The order must be set before QueueStart, which copies it into the heap entry as its key.
  behaviour.m_creationOrder = m_nextCreationOrder++;
  QueueStart(behaviour);
}

void Runtime::QueueStart(Behaviour& b) {
  if (b.m_started || b.m_startQueued) return;
  // The flag allows one queue entry per behaviour, however often it is enabled before its Start.
  b.m_startQueued = true;
  m_startQueue.push_back({b.m_creationOrder, Ref<Behaviour>(b)});
  // std::greater turns the standard max-heap into a min-heap, so the behaviour created earliest is
  // at the front.
  std::push_heap(m_startQueue.begin(), m_startQueue.end(), std::greater<>());
}

// Awake runs once in a behaviour's life, OnEnable each time it becomes both enabled and active.
// m_enableNotified remembers that OnEnable was sent, so that OnDisable is sent exactly when one is
// owed.
void Runtime::Awaken(Behaviour& b) {
  if (b.IsMarkedForDestroy() || !b.gameObject().activeInHierarchy()) return;
  if (!b.m_awake) {
    b.m_awake = true;
    Guarded("Awake", &b, [&] { b.Awake(); });
  }
  // The conditions are tested again because Awake may have disabled, deactivated or destroyed the
  // behaviour, or already caused its OnEnable.
  if (b.m_enabled && !b.m_enableNotified && b.gameObject().activeInHierarchy() && !b.IsMarkedForDestroy()) {
    // Set before the callback, so that an OnEnable which disables its own behaviour still gets the
    // matching OnDisable.
    b.m_enableNotified = true;
    QueueStart(b);
    Guarded("OnEnable", &b, [&] { b.OnEnable(); });
  }
}

// Disabling does not stop the behaviour's routines; deactivating its object, in UpdateActivation,
// does.
void Runtime::SetBehaviourEnabled(Behaviour& b, bool enabled) {
  if (b.m_enabled == enabled) return;
  b.m_enabled = enabled;
  if (enabled) {
    Awaken(b);
  } else if (b.m_enableNotified) {
    b.m_enableNotified = false;
    Guarded("OnDisable", &b, [&] { b.OnDisable(); });
  }
}

void Runtime::UpdateActivation(GameObject& root) {
  // First settle every flag of the subtree, then run the callbacks, so that a
  // callback sees the final activation of the whole tree.
  std::vector<GameObject*> tree;
  CollectTree(root, tree);
  std::vector<GameObject*> activated, deactivated;
  for (GameObject* object : tree) {
    const Transform* parent = object->transform().parent();
    // The parent's flag is already settled here because the tree is in pre-order. Switching off a
    // root gives false for the root, then true && false for a child that is itself on, so both are
    // deactivated.
    const bool active = object->m_activeSelf && (!parent || parent->gameObject().m_activeInHierarchy);
    if (active == object->m_activeInHierarchy) continue;
    object->m_activeInHierarchy = active;
    (active ? activated : deactivated).push_back(object);
  }
  for (GameObject* object : deactivated) {
    for (Behaviour* b : object->GetComponents<Behaviour>()) {
      if (b->m_enableNotified) {
        b->m_enableNotified = false;
        Guarded("OnDisable", b, [&] { b->OnDisable(); });
      }
      b->StopAllRoutines();
    }
  }
  for (GameObject* object : activated) {
    // Components added by an Awake run later in their own AddComponent call.
    auto behaviours = object->GetComponents<Behaviour>();
    // Held as Refs because one Awake may lead to the removal of a later behaviour, whose Ref then
    // gives null.
    std::vector<Ref<Behaviour>> refs(behaviours.begin(), behaviours.end());
    for (auto& ref : refs)
      if (Behaviour* b = ref.get()) Awaken(*b);
  }
}

void Runtime::DestroyLater(GameObject& object, double delay) {
  if (delay > 0) {
    // Only the due time is noted, and the object stays unmarked and fully active until then. With
    // a delay of 0.5 at time 2, the first flush at time 2.5 or later takes it.
    m_delayedDestroy.emplace_back(m_time + delay, Ref<GameObject>(object));
    return;
  }
  // A second request, or one for a descendant of an object already marked, adds nothing to the
  // queue.
  if (object.IsMarkedForDestroy()) return;
  std::vector<GameObject*> tree;
  CollectTree(object, tree);
  for (GameObject* o : tree) {
    // Marking takes effect at once: starts, updates and routines skip marked objects although
    // deletion waits for the flush.
    o->MarkForDestroy();
    for (auto& c : o->m_components) c->MarkForDestroy();
  }
  m_destroyQueue.emplace_back(object);
}

void Runtime::DestroyLater(Component& component) {
  if (dynamic_cast<Transform*>(&component))
    throw std::logic_error("a Transform cannot be destroyed on its own; destroy its game object");
  if (component.IsMarkedForDestroy()) return;
  component.MarkForDestroy();
  m_componentDestroyQueue.emplace_back(component);
}

// Runs all callbacks while the whole tree still exists, and only then deletes it, so a callback
// can still reach its parents, children and sibling components.
void Runtime::DestroyNow(GameObject& object) {
  std::vector<GameObject*> tree;
  CollectTree(object, tree);
  for (GameObject* o : tree) {
    o->MarkForDestroy();
    for (auto& c : o->m_components) c->MarkForDestroy();
  }
  // OnDisable children first, OnDestroy parents first.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    for (Behaviour* b : (*it)->AllComponents<Behaviour>()) {
      if (!b->m_enableNotified) continue;
      b->m_enableNotified = false;
      Guarded("OnDisable", b, [&] { b->OnDisable(); });
    }
  }
  for (GameObject* o : tree) {
    for (Behaviour* b : o->AllComponents<Behaviour>()) {
      b->StopAllRoutines();
      // A behaviour that never had its Awake gets no OnDestroy either.
      if (b->m_awake) Guarded("OnDestroy", b, [&] { b->OnDestroy(); });
    }
  }
  // The callbacks may have added children; they go too.
  tree.clear();
  CollectTree(object, tree);
  object.transform().DetachFromParent();
  // Backwards, so that children are deleted before their parents.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    GameObject* o = *it;
    for (auto& c : o->m_components) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
        // Replaced by null rather than erased, because RunBehaviours may be walking this list by
        // index.
        std::replace(m_updating.begin(), m_updating.end(), b, static_cast<Behaviour*>(nullptr));
        m_updatingToCompact = true;
      }
    }
    // Swap-remove from the object list.
    const std::size_t index = o->m_runtimeIndex;
    // With five objects and index 1, the object at 4 moves to 1 and has its index rewritten, then
    // the last slot is dropped. The last object needs no swap.
    if (index != m_objects.size() - 1) {
      std::swap(m_objects[index], m_objects.back());
      m_objects[index]->m_runtimeIndex = index;
    }
    m_objects.pop_back();  // deletes the object, its components and their slots
  }
}

void Runtime::DestroyComponentNow(Component& component) {
  GameObject& owner = component.gameObject();
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    if (b->m_enableNotified) {
      b->m_enableNotified = false;
      Guarded("OnDisable", b, [&] { b->OnDisable(); });
    }
    b->StopAllRoutines();
    if (b->m_awake) Guarded("OnDestroy", b, [&] { b->OnDestroy(); });
    std::replace(m_updating.begin(), m_updating.end(), b, static_cast<Behaviour*>(nullptr));
    m_updatingToCompact = true;
  }
  // This deletes the component, so nothing may use it or b afterwards.
  std::erase_if(owner.m_components, [&](const auto& c) { return c.get() == &component; });
}

void Runtime::FlushDestroyed() {
  for (std::size_t i = 0; i < m_delayedDestroy.size();) {
    if (m_delayedDestroy[i].first <= m_time + kTimeEpsilon) {
      if (GameObject* o = m_delayedDestroy[i].second.get()) DestroyLater(*o, 0);
      // The next entry slides into place i, so i does not advance. An entry whose object is
      // already gone is dropped without further effect.
      m_delayedDestroy.erase(m_delayedDestroy.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  // Destroy callbacks may destroy more; loop until nothing is queued.
  while (!m_destroyQueue.empty() || !m_componentDestroyQueue.empty()) {
    // The queue is swapped out before the walk, so callbacks can append to the emptied member and
    // the outer loop picks that up.
    auto components = std::exchange(m_componentDestroyQueue, {});
    for (auto& ref : components)
      if (Component* c = ref.get()) DestroyComponentNow(*c);
    auto objects = std::exchange(m_destroyQueue, {});
    for (auto& ref : objects)
      if (GameObject* o = ref.get()) DestroyNow(*o);
  }
  CompactBehaviours();
}

void Runtime::CompactBehaviours() {
  if (!m_updatingToCompact) return;
  // The remaining behaviours keep their relative order, which is their creation order.
  std::erase_if(m_updating, [](const Behaviour* b) { return !b || b->m_phases == 0; });
  m_updatingToCompact = false;
}

// ---- scenes ------------------------------------------------------------------

void Runtime::RegisterScene(std::string name, SceneBuilder builder) {
  // Registering a name again replaces its builder.
  m_builders[std::move(name)] = std::move(builder);
}

void Runtime::LoadScene(const std::string& name) {
  if (!IsSceneRegistered(name)) throw std::invalid_argument("no scene named '" + name + "' is registered");
  // A plain load also gets an operation, which no caller receives, so that ApplySceneLoads can
  // complete both kinds alike.
  m_pendingLoads.push_back({name, std::make_shared<AsyncOperation>(), false});
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(const std::string& name) {
  if (!IsSceneRegistered(name)) throw std::invalid_argument("no scene named '" + name + "' is registered");
  auto operation = std::make_shared<AsyncOperation>();
  m_pendingLoads.push_back({name, operation, true});
  return operation;
}

void Runtime::LoadSceneNow(const std::string& name) {
  if (!IsSceneRegistered(name)) throw std::invalid_argument("no scene named '" + name + "' is registered");
  ActivateScene(name);
}

std::vector<Scene*> Runtime::loadedScenes() const {
  std::vector<Scene*> scenes;
  for (const auto& s : m_scenes) scenes.push_back(s.get());
  scenes.push_back(m_persistentScene.get());
  return scenes;
}

// Destroys the old objects immediately instead of queueing them. The persistent scene is not in
// m_scenes, so its objects survive.
void Runtime::ActivateScene(const std::string& name) {
  for (auto& scene : m_scenes) {
    auto roots = scene->roots();
    for (GameObject* root : roots) DestroyNow(*root);
    scene->m_loaded = false;
  }
  m_scenes.clear();
  m_scenes.push_back(std::make_unique<Scene>(name, m_nextSceneHandle++));
  m_activeScene = m_scenes.back().get();
  CompactBehaviours();
  // The new scene is already active, so objects the builder creates without a parent land in it.
  // If the builder throws, the error is recorded and the partly built scene stays.
  Guarded("building scene '" + name + "'", nullptr, [&] { m_builders.at(name)(*m_activeScene); });
}

void Runtime::ApplySceneLoads() {
  if (m_pendingLoads.empty()) return;
  // Only the front load is considered, one per frame, so an asynchronous load held back by
  // allowSceneActivation also holds up those behind it.
  PendingLoad& load = m_pendingLoads.front();
  if (load.async && load.operation->progress < 0.9f) {
    ++m_loadFramesDone;
    // With asyncLoadFrames at 2, progress is 0.45 after the first frame and 0.9 after the second,
    // and the third may activate. Values below 1 count as 1, which avoids dividing by zero.
    load.operation->progress = std::min(
        0.9f, 0.9f * static_cast<float>(m_loadFramesDone) / static_cast<float>(std::max(1, m_options.asyncLoadFrames)));
    return;
  }
  if (load.async && !load.operation->allowSceneActivation) return;
  // Taken off the queue before activation, because the callbacks and the builder may queue further
  // loads.
  PendingLoad done = std::move(load);
  m_pendingLoads.pop_front();
  m_loadFramesDone = 0;
  ActivateScene(done.name);
  done.operation->progress = 1;
  done.operation->isDone = true;
}

// ---- frame -------------------------------------------------------------------

void Runtime::RunStarts() {
  // In creation order, as one pass over every behaviour would go: one queued
  // during the pass behind the pass's position (enabled by a Start, say) waits
  // for the next frame. A behaviour not ready (asleep, disabled or inactive)
  // leaves the queue and joins it again when it is next enabled.
  std::vector<StartEntry>& nextFrame = m_nextFrameStarts;  // kept: a steady frame allocates nothing
  nextFrame.clear();
  uint64_t position = 0;
  while (!m_startQueue.empty()) {
    std::pop_heap(m_startQueue.begin(), m_startQueue.end(), std::greater<>());
    StartEntry entry = std::move(m_startQueue.back());
    m_startQueue.pop_back();
    Behaviour* b = entry.behaviour.get();
    if (!b) continue;
    // If the Start of behaviour 5 enables behaviour 2, then 2 < 5 and it waits for the next frame,
    // while a newly queued 8 still runs in this pass. A deferred entry keeps m_startQueued set, so
    // it is not queued twice.
    if (entry.order < position) {
      nextFrame.push_back(std::move(entry));
      continue;
    }
    position = entry.order;
    // Cleared before the readiness test, or a behaviour dropped here could never be queued again.
    b->m_startQueued = false;
    if (b->IsMarkedForDestroy() || b->m_started || !b->m_awake || !b->isActiveAndEnabled()) continue;
    // Set before the call, so a Start that throws is not tried again.
    b->m_started = true;
    Guarded("Start", b, [&] { b->Start(); });
  }
  // The queue is empty here, so the swap hands over the deferred entries and leaves its storage
  // for reuse.
  std::swap(m_startQueue, nextFrame);
  std::make_heap(m_startQueue.begin(), m_startQueue.end(), std::greater<>());
}

void Runtime::RunBehaviours(uint8_t phase) {
  // The size is read anew each time, so behaviours added by a callback are reached, but m_started
  // keeps them out until their Start has run.
  for (std::size_t i = 0; i < m_updating.size(); ++i) {
    Behaviour* b = m_updating[i];
    if (!b || !(b->m_phases & phase) || !b->m_started || b->IsMarkedForDestroy() || !b->m_enabled ||
        !b->gameObject().activeInHierarchy())
      continue;
    switch (phase) {
      case Behaviour::kFixedUpdatePhase:
        Guarded("FixedUpdate", b, [&] { b->FixedUpdate(); });
        break;
      case Behaviour::kUpdatePhase:
        Guarded("Update", b, [&] { b->Update(); });
        break;
      default:
        Guarded("LateUpdate", b, [&] { b->LateUpdate(); });
        break;
    }
    // Still there (not destroyed by its own call) and out of phases.
    if (i < m_updating.size() && m_updating[i] == b && b->m_phases == 0) m_updatingToCompact = true;
  }
}

void Runtime::RunFrame(double deltaSeconds, double realDeltaSeconds) {
  // Limits the fixed steps that one long frame can cause: with the defaults, 2 seconds count as a
  // third of a second. The real-time clock below is not capped.
  m_deltaTime = std::clamp(deltaSeconds, 0.0, m_options.maximumDeltaTime);
  m_time += m_deltaTime;
  m_realtime += realDeltaSeconds;
  ++m_frameCount;

  ApplySceneLoads();
  RunHooks(FramePhase::Input);
  RunStarts();
  // With a step of 0.02 and frames of 0.05, the first frame runs 2 steps and the second 3,
  // reaching 0.10. Time left over carries to the next frame.
  while (fixedTime() + m_options.fixedDeltaTime <= m_time + kTimeEpsilon) {
    // Counted before the callbacks, so fixedTime() already includes the current step and routines
    // waiting since an earlier step become ready.
    ++m_fixedSteps;
    m_inFixedStep = true;
    RunBehaviours(Behaviour::kFixedUpdatePhase);
    RunHooks(FramePhase::FixedStep);
    ResumeRoutines(WaitKind::FixedStep);
    m_inFixedStep = false;
  }
  RunBehaviours(Behaviour::kUpdatePhase);
  RunHooks(FramePhase::Update);
  RunHooks(FramePhase::Tweens);
  ResumeRoutines(WaitKind::NextFrame);
  RunHooks(FramePhase::Animation);
  RunBehaviours(Behaviour::kLateUpdatePhase);
  RunHooks(FramePhase::LateUpdate);
  // Flushing before Render keeps objects destroyed this frame from being drawn. Anything destroyed
  // later in the frame stays marked until the next flush.
  FlushDestroyed();
  RunHooks(FramePhase::Render);
  ResumeRoutines(WaitKind::EndOfFrame);
  RunHooks(FramePhase::EndOfFrame);
  CompactRoutines();
}

// ---- routines ----------------------------------------------------------------

void Runtime::StartRoutine(std::shared_ptr<RoutineState> state) {
  // Listed before its first Resume, which runs at once inside the caller, so routines it starts in
  // turn come after it.
  m_routines.push_back(state);
  state->current = state->top;
  state->Resume();
}

bool Runtime::IsReady(const RoutineState& s, WaitKind phaseKind) {
  switch (s.wait) {
    case WaitKind::FixedStep:
      return phaseKind == WaitKind::FixedStep && s.fixedStep < m_fixedSteps;
    case WaitKind::EndOfFrame:
      return phaseKind == WaitKind::EndOfFrame;
    case WaitKind::None:
    case WaitKind::Child:
      return false;
    default:
      break;
  }
  // The remaining waits are checked only in the NextFrame phase and only in a later frame than the
  // one stored, so predicates are not called in the other phases.
  if (phaseKind != WaitKind::NextFrame || s.frame >= m_frameCount) return false;
  switch (s.wait) {
    case WaitKind::NextFrame:
      return true;
    case WaitKind::Seconds:
      return m_time + kTimeEpsilon >= s.until;
    case WaitKind::RealtimeSeconds:
      return m_realtime + kTimeEpsilon >= s.until;
    case WaitKind::Until:
      return s.predicate();
    case WaitKind::While:
      return !s.predicate();
    default:
      return false;
  }
}

void Runtime::ResumeRoutines(WaitKind phaseKind) {
  // Routines started while resuming others wait for their own next phase.
  const std::size_t count = m_routines.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Copying the shared pointer keeps the state alive while it runs, even if a routine started
    // meanwhile makes the vector reallocate.
    std::shared_ptr<RoutineState> state = m_routines[i];
    // Skipping a state that is executing prevents re-entering a routine that itself runs a frame.
    if (state->finished || state->stopRequested || state->executing) continue;
    if (!state->owner || state->owner->IsMarkedForDestroy()) {
      state->Stop();  // its object goes at this frame's flush
      continue;
    }
    bool ready = false;
    try {
      ready = IsReady(*state, phaseKind);
    } catch (const std::exception& e) {
      // A wait condition that throws ends its routine.
      RecordError(std::string("routine wait condition failed: ") + e.what());
      state->Stop();
      continue;
    }
    if (ready) state->Resume();
  }
}

void Runtime::CompactRoutines() {
  std::erase_if(m_routines, [](const std::shared_ptr<RoutineState>& s) {
    // The frames of an executing routine are in use, so it stays listed until a later compaction.
    if (s->executing) return false;
    if (s->finished || s->stopRequested) {
      s->DestroyFrames();
      return true;
    }
    return false;
  });
}

}  // namespace engine
