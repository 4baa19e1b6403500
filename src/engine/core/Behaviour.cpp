/*
 * Starts and stops the routines a behaviour owns. The behaviour tracks their states by weak
 * pointers, so its list does not keep finished ones alive.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

Behaviour::~Behaviour() { StopAllRoutines(); }

void Behaviour::SetEnabled(bool enabled) { Runtime::Current().SetBehaviourEnabled(*this, enabled); }

bool Behaviour::isActiveAndEnabled() const { return m_enabled && gameObject().activeInHierarchy(); }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!gameObject().activeInHierarchy()) {
    Log::Error("Routine couldn't be started because the game object '" + gameObject().name() + "' is inactive");
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  state->top = routine.Release();
  // The promise gets a plain pointer back to its state, set before the runtime receives the
  // routine.
  state->top.promise().state = state.get();
  state->owner = Ref<Behaviour>(this);
  std::erase_if(m_routines, [](const auto& weak) { return weak.expired(); });
  m_routines.push_back(state);
  Runtime::Current().StartRoutine(state);
  return RoutineHandle(state);
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
  // A handle that has expired or belongs to another behaviour is ignored.
  if (auto state = handle.m_state.lock(); state && state->owner.get() == this) state->Stop();
}

void Behaviour::StopAllRoutines() {
  // Emptying the list first keeps the loop valid even if stopping a routine changes m_routines.
  auto routines = std::exchange(m_routines, {});
  for (auto& weak : routines)
    if (auto state = weak.lock()) state->Stop();
}

}  // namespace engine
