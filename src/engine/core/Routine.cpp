#include "engine/core/Routine.h"

#include "engine/core/Runtime.h"

namespace engine {

Routine::~Routine() {
  if (m_handle) m_handle.destroy();
}

// Each routine resumes the next one itself instead of handing it back to be
// resumed (symmetric transfer): that needs tail calls, which not every phone's
// browser runs. A child's first step runs inside its parent's await_suspend and
// a child that ends there lets the parent go on by returning false, so a loop
// of children that end at once does not deepen the stack; a child that ends in
// a later step resumes its parent from its final suspension, one level deeper
// than the chain that was resumed.
bool Routine::await_suspend(Handle parent) {
  RoutineState* state = parent.promise().state;
  if (state->stopRequested) return true;  // stopped: end here instead
  promise_type& child = m_handle.promise();
  child.state = state;
  child.continuation = parent;
  state->wait = WaitKind::Child;
  state->current = m_handle;
  child.inFirstStep = true;
  m_handle.resume();
  if (!m_handle.done()) {
    child.inFirstStep = false;
    return true;
  }
  return state->finished;  // stopped or failed in its first step: the parent waits to be ended
}

void Routine::promise_type::FinalAwaiter::await_suspend(Handle handle) noexcept {
  promise_type& promise = handle.promise();
  RoutineState* chain = promise.state;
  if (promise.continuation && !chain->error && !chain->stopRequested) {
    chain->current = promise.continuation;
    chain->wait = WaitKind::None;
    // The parent may destroy this frame as it goes on: nothing here touches it afterwards.
    if (!promise.inFirstStep) promise.continuation.resume();
    return;
  }
  chain->finished = true;
}

void Routine::promise_type::unhandled_exception() {
  if (state) state->error = std::current_exception();
}

void WaitAwaiter::await_suspend(Routine::Handle handle) {
  RoutineState& s = *handle.promise().state;
  const Runtime& runtime = Runtime::Current();
  s.current = handle;
  s.wait = kind;
  s.frame = runtime.frameCount();
  s.fixedStep = runtime.fixedStepCount();
  s.until = kind == WaitKind::Seconds           ? runtime.time() + seconds
            : kind == WaitKind::RealtimeSeconds ? runtime.realtimeSinceStartup() + seconds
                                                : 0;
  s.predicate = std::move(predicate);
}

RoutineState::~RoutineState() { DestroyFrames(); }

void RoutineState::Resume() {
  if (finished || !current) return;
  wait = WaitKind::None;
  executing = true;
  current.resume();
  executing = false;
  if (error) {
    finished = true;
    const std::exception_ptr failure = std::exchange(error, nullptr);
    Runtime& runtime = Runtime::Current();
    runtime.Guarded("routine", owner.get(), [&] { std::rethrow_exception(failure); });
  }
}

void RoutineState::Stop() {
  stopRequested = true;
  if (!executing) DestroyFrames();  // else it ends at its next suspension
}

void RoutineState::DestroyFrames() {
  finished = true;
  // `top` is cleared before the frame is destroyed, so a destructor in the frame that leads back
  // here finds nothing to destroy twice.
  if (top) std::exchange(top, {}).destroy();
  current = {};
}

bool RoutineHandle::IsRunning() const {
  auto state = m_state.lock();
  return state && !state->finished && !state->stopRequested;
}

}  // namespace engine
