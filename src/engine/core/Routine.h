#pragma once
// Routine: a resumable routine written as a C++20 coroutine.
//
//   Routine Countdown(Text& text) {
//     for (int i = 3; i > 0; --i) { text.SetText(std::to_string(i)); co_await WaitForSeconds(1); }
//   }
//   behaviour.StartRoutine(Countdown(text));
//
// A routine's first step runs inside StartRoutine. It then resumes at the
// frame phase of what it awaits: NextFrame, WaitForSeconds, WaitForSecondsRealtime,
// WaitUntil and WaitWhile after the frame's tweens; NextFixedStep after a fixed
// step; EndOfFrame after rendering. Frame waits never resume in the frame they
// were entered. Awaiting another Routine runs it as a child (its first step at
// once) and resumes when the child ends.
//
// Routines stop when their object is deactivated or marked for destruction.
// A routine stopped while it is itself executing (it fired something that
// deactivated its object) finishes its current step and ends at its next
// suspension: a coroutine frame is never destroyed while it runs.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

class Behaviour;
struct RoutineState;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineState* state = nullptr;         // the chain this frame runs in
    std::coroutine_handle<> continuation;  // the routine awaiting this one
    bool inFirstStep = false;              // run from inside its parent's co_await
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      void await_suspend(Handle handle) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  // Awaiting a routine runs it as a child of the awaiting one.
  bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
  // False when the child ended in its first step: the parent goes on at once.
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  friend class Behaviour;
  explicit Routine(Handle handle) : m_handle(handle) {}
  Handle Release() { return std::exchange(m_handle, {}); }
  Handle m_handle;
};

// What a suspended routine waits for.
enum class WaitKind { None, NextFrame, Seconds, RealtimeSeconds, Until, While, FixedStep, EndOfFrame, Child };

// The running state of one started routine and the children it awaits.
struct RoutineState {
  Routine::Handle top;              // owned; destroying it destroys the child chain
  std::coroutine_handle<> current;  // innermost suspended frame
  Ref<Behaviour> owner;
  WaitKind wait = WaitKind::None;
  double until = 0;
  std::function<bool()> predicate;
  uint64_t frame = 0;      // frame in which it suspended
  uint64_t fixedStep = 0;  // fixed steps run when it suspended
  bool executing = false;
  bool stopRequested = false;
  bool finished = false;
  std::exception_ptr error;

  ~RoutineState();
  // Runs the routine up to its next suspension.
  void Resume();
  // Ends the routine now, or at its next suspension when it is executing.
  void Stop();
  void DestroyFrames();
};

// A weak handle to a started routine; empty when the start failed.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_state(std::move(state)) {}
  bool IsRunning() const;
  explicit operator bool() const { return !m_state.expired(); }

 private:
  friend class Behaviour;
  std::weak_ptr<RoutineState> m_state;
};

// Awaitables.
struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle);
  void await_resume() const noexcept {}
};

inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
inline WaitAwaiter WaitForSeconds(double seconds) { return {WaitKind::Seconds, seconds, {}}; }
inline WaitAwaiter WaitForSecondsRealtime(double seconds) { return {WaitKind::RealtimeSeconds, seconds, {}}; }
inline WaitAwaiter WaitUntil(std::function<bool()> predicate) { return {WaitKind::Until, 0, std::move(predicate)}; }
inline WaitAwaiter WaitWhile(std::function<bool()> predicate) { return {WaitKind::While, 0, std::move(predicate)}; }
inline WaitAwaiter NextFixedStep() { return {WaitKind::FixedStep, 0, {}}; }
inline WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }

}  // namespace engine
