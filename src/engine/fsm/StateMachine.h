#pragma once
// StateMachine<TState, TTrigger>: a hierarchical state machine over two enumerations, with
// run-to-completion firing. Messages name states and triggers through a free function ToString(E),
// found by argument-dependent lookup next to each enumeration and returning something convertible
// to std::string_view.
//
// The constructor sits in the initial state and runs nothing. A fired trigger is handled by the
// current state or, failing that, by the nearest superstate that handles it. A transition from X
// to D runs, in order:
//   1. the exit actions of the states left, innermost first (a state that contains D is not left);
//   2. the current state becomes D and the transition event is raised (X -> D);
//   3. the entry actions of the states entered, outermost first (a state that contains X is not
//      entered);
//   4. while the current state S has an initial transition to C: the current state becomes C, the
//      event is raised again (S -> C) and C's entry actions run, given that same S -> C transition.
// Each state runs its actions in configuration order. A re-entry, by PermitReentry on state R or
// by a superstate's Permit whose destination R is the current state, leaves the states up to and
// including R and enters R again; it is reported as R -> R with IsReentry set. An internal
// transition runs its action only and an ignored trigger nothing: neither changes the state or
// raises the event.
//
// A trigger fired while the machine handles another one (from an action, an event handler, or
// anything they call synchronously) is queued, and handled in firing order once the running one
// has completed, before the outermost Fire returns. Activate() is not handling: a trigger fired by
// an activation action is handled at once. If an action or handler throws, the exception leaves
// the outermost Fire, the triggers still queued are dropped, and the machine stays usable in the
// state the transition had reached.
//
// Faults throw StateMachineError. Configure the machine before firing: Configure throws while a
// trigger is being handled. Transition handlers may be added and removed at any time; one added
// during an event is first called by the next. Not thread-safe.
#include <any>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/fsm/StateMachineError.h"

namespace engine {

template <class TState, class TTrigger>
class StateMachine {
 public:
  struct Transition {
    TState Source;
    TState Destination;
    TTrigger Trigger;
    bool IsReentry;
  };

  using Action = std::function<void(const Transition&)>;

  // A trigger that carries one argument of type Arg; made by SetTriggerParameters.
  template <class Arg>
  class TriggerWithParameters {
   public:
    TTrigger Trigger() const { return m_trigger; }

   private:
    friend class StateMachine;
    explicit TriggerWithParameters(TTrigger trigger) : m_trigger(trigger) {}
    TTrigger m_trigger;
  };

  // Identifies a transition handler, for RemoveOnTransitioned.
  enum class HandlerToken : std::uint64_t {};

  // What a state does: its place in the hierarchy, the triggers it handles and its actions.
  // Every method returns the configuration itself, for chaining.
  class StateConfiguration {
   public:
    StateConfiguration(const StateConfiguration&) = delete;
    StateConfiguration& operator=(const StateConfiguration&) = delete;

    // This state handles every trigger the superstate handles, unless it handles it itself.
    StateConfiguration& SubstateOf(TState superstate) {
      StateConfiguration& parent = m_machine.Representation(superstate);
      if (parent.IsIn(*this)) {
        throw StateMachineError("Making '" + Name(m_state) + "' a substate of '" + Name(superstate) +
                                "' creates a cyclic configuration.");
      }
      if (m_superstate && m_superstate != &parent) {
        throw StateMachineError("State '" + Name(m_state) + "' is already a substate of '" +
                                Name(m_superstate->m_state) + "'.");
      }
      m_superstate = &parent;
      return *this;
    }

    // Entering this state continues into substate, which must be a direct substate (checked
    // when the transition is followed, since the hierarchy may be configured later).
    StateConfiguration& InitialTransition(TState substate) {
      if (substate == m_state) {
        throw StateMachineError("State '" + Name(m_state) + "' cannot be its own initial transition target.");
      }
      if (m_initialTransition) {
        throw StateMachineError("State '" + Name(m_state) + "' already has an initial transition (to '" +
                                Name(m_initialTransition->m_state) + "').");
      }
      m_initialTransition = &m_machine.Representation(substate);
      return *this;
    }

    StateConfiguration& Permit(TTrigger trigger, TState destination) {
      if (destination == m_state) {
        throw StateMachineError("Permit() of trigger '" + Name(trigger) + "' in state '" + Name(m_state) +
                                "' requires a destination other than the state itself; use Ignore(), "
                                "InternalTransition() or PermitReentry() instead.");
      }
      return AddHandler(trigger, {HandlerKind::Permit, &m_machine.Representation(destination), {}});
    }

    // The trigger leaves this state (and its active substates) and enters it again.
    StateConfiguration& PermitReentry(TTrigger trigger) {
      return AddHandler(trigger, {HandlerKind::Reentry, this, {}});
    }

    // The trigger is accepted and does nothing; this overrides a superstate's handling.
    StateConfiguration& Ignore(TTrigger trigger) { return AddHandler(trigger, {HandlerKind::Ignore, nullptr, {}}); }

    StateConfiguration& InternalTransition(TTrigger trigger, std::function<void()> action) {
      RequireAction(action, "InternalTransition");
      return InternalTransition(trigger, [action = std::move(action)](const Transition&) { action(); });
    }
    StateConfiguration& InternalTransition(TTrigger trigger, Action action) {
      RequireAction(action, "InternalTransition");
      return AddHandler(trigger, {HandlerKind::Internal, nullptr,
                                  [action = std::move(action)](const Transition& transition, const std::any&) {
                                    action(transition);
                                  }});
    }
    // The action receives the argument the trigger was fired with.
    template <class Arg>
    StateConfiguration& InternalTransition(const TriggerWithParameters<Arg>& trigger,
                                           std::type_identity_t<std::function<void(const Arg&)>> action) {
      RequireAction(action, "InternalTransition");
      // Firing checks the argument's type against this same registration, so the cast holds.
      m_machine.RequireArgumentType(trigger.Trigger(), typeid(Arg));
      return AddHandler(trigger.Trigger(), {HandlerKind::Internal, nullptr,
                                            [action = std::move(action)](const Transition&, const std::any& argument) {
                                              action(*std::any_cast<Arg>(&argument));
                                            }});
    }

    StateConfiguration& OnEntry(std::function<void()> action) { return OnEntry(IgnoringTransition(action, "OnEntry")); }
    StateConfiguration& OnEntry(Action action) {
      RequireAction(action, "OnEntry");
      m_entryActions.push_back(std::move(action));
      return *this;
    }

    StateConfiguration& OnExit(std::function<void()> action) { return OnExit(IgnoringTransition(action, "OnExit")); }
    StateConfiguration& OnExit(Action action) {
      RequireAction(action, "OnExit");
      m_exitActions.push_back(std::move(action));
      return *this;
    }

    // Run by StateMachine::Activate only, never by a transition.
    StateConfiguration& OnActivate(std::function<void()> action) {
      RequireAction(action, "OnActivate");
      m_activationActions.push_back(std::move(action));
      return *this;
    }

   private:
    friend class StateMachine;

    enum class HandlerKind { Permit, Reentry, Ignore, Internal };
    struct Handler {
      HandlerKind kind;
      StateConfiguration* destination;                                          // Permit and Reentry
      std::function<void(const Transition&, const std::any& argument)> action;  // Internal
    };

    StateConfiguration(StateMachine& machine, TState state) : m_machine(machine), m_state(state) {}

    StateConfiguration& AddHandler(TTrigger trigger, Handler handler) {
      if (!m_handlers.try_emplace(trigger, std::move(handler)).second) {
        throw StateMachineError("State '" + Name(m_state) + "' already handles trigger '" + Name(trigger) + "'.");
      }
      return *this;
    }

    template <class F>
    void RequireAction(const F& action, std::string_view method) const {
      if (!action) {
        throw StateMachineError(std::string(method) + "() of state '" + Name(m_state) + "' was given an empty action.");
      }
    }

    Action IgnoringTransition(std::function<void()> action, std::string_view method) const {
      RequireAction(action, method);
      return [action = std::move(action)](const Transition&) { action(); };
    }

    // True when this is state or one of its substates.
    bool IsIn(const StateConfiguration& state) const {
      for (const StateConfiguration* s = this; s; s = s->m_superstate) {
        if (s == &state) return true;
      }
      return false;
    }

    StateMachine& m_machine;
    const TState m_state;
    StateConfiguration* m_superstate = nullptr;
    StateConfiguration* m_initialTransition = nullptr;
    std::unordered_map<TTrigger, Handler> m_handlers;
    std::vector<Action> m_entryActions;
    std::vector<Action> m_exitActions;
    std::vector<std::function<void()>> m_activationActions;
  };

  explicit StateMachine(TState initial) : m_current(&Representation(initial)) {}
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  StateConfiguration& Configure(TState state) {
    if (m_firing) {
      throw StateMachineError("State '" + Name(state) + "' cannot be configured while the machine handles a trigger.");
    }
    return Representation(state);
  }

  // From now on the trigger carries an argument of type Arg and must be fired with one.
  template <class Arg>
  TriggerWithParameters<Arg> SetTriggerParameters(TTrigger trigger) {
    static_assert(std::is_same_v<Arg, std::decay_t<Arg>>, "a trigger argument is passed by value");
    if (!m_parameterTypes.try_emplace(trigger, typeid(Arg)).second) {
      throw StateMachineError("Parameters for the trigger '" + Name(trigger) + "' have already been configured.");
    }
    return TriggerWithParameters<Arg>(trigger);
  }

  bool HasTriggerParameters(TTrigger trigger) const { return m_parameterTypes.contains(trigger); }

  void Fire(TTrigger trigger) {
    if (HasTriggerParameters(trigger)) {
      throw StateMachineError("Trigger '" + Name(trigger) + "' takes an argument; fire it with one.");
    }
    Dispatch(trigger, {});
  }
  template <class Arg>
  void Fire(const TriggerWithParameters<Arg>& trigger, std::type_identity_t<Arg> argument) {
    RequireArgumentType(trigger.Trigger(), typeid(Arg));
    Dispatch(trigger.Trigger(), std::move(argument));
  }
  // For callers that know a trigger by name only (the automation interface): the trigger's
  // argument must be a std::string.
  void FireWithStringArg(TTrigger trigger, std::string argument) {
    RequireArgumentType(trigger, typeid(std::string));
    Dispatch(trigger, std::move(argument));
  }

  // The innermost current state.
  TState State() const { return m_current->m_state; }

  // True in state and in each of its substates.
  bool IsInState(TState state) const {
    for (const StateConfiguration* s = m_current; s; s = s->m_superstate) {
      if (s->m_state == state) return true;
    }
    return false;
  }

  // True when the current state or a superstate handles the trigger, even by ignoring it.
  bool CanFire(TTrigger trigger) const { return FindHandler(trigger) != nullptr; }

  // Runs the activation actions of the current state's superstates, outermost first, then its own.
  void Activate() { RunActivationActions(*m_current); }

  HandlerToken OnTransitioned(std::function<void(const Transition&)> handler) {
    if (!handler) throw StateMachineError("OnTransitioned() was given an empty handler.");
    const HandlerToken token{++m_lastToken};
    m_listeners.push_back({token, std::move(handler), false});
    return token;
  }
  // The handler is not called after its removal. Removing it again does nothing.
  void RemoveOnTransitioned(HandlerToken token) {
    for (Listener& listener : m_listeners) {
      if (listener.token == token) listener.removed = true;
    }
    if (!m_firing) CompactListeners();
  }

 private:
  using Handler = typename StateConfiguration::Handler;
  using HandlerKind = typename StateConfiguration::HandlerKind;

  struct QueuedTrigger {
    TTrigger trigger;
    std::any argument;
  };

  struct Listener {
    HandlerToken token;
    std::function<void(const Transition&)> handler;
    bool removed;  // kept in place until the machine is idle, so that a raise can go on by index
  };

  // Marks the machine as handling; on leaving, by an exception too, it is idle with nothing queued.
  class FiringScope {
   public:
    explicit FiringScope(StateMachine& machine) : m_machine(machine) { m_machine.m_firing = true; }
    ~FiringScope() {
      m_machine.m_firing = false;
      m_machine.m_queue.clear();
      m_machine.CompactListeners();
    }
    FiringScope(const FiringScope&) = delete;
    FiringScope& operator=(const FiringScope&) = delete;

   private:
    StateMachine& m_machine;
  };

  template <class E>
  static std::string Name(E value) {
    return std::string(std::string_view(ToString(value)));
  }

  StateConfiguration& Representation(TState state) {
    auto [found, added] = m_states.try_emplace(state);
    if (added) found->second.reset(new StateConfiguration(*this, state));
    return *found->second;
  }

  void RequireArgumentType(TTrigger trigger, const std::type_info& type) const {
    const auto found = m_parameterTypes.find(trigger);
    if (found == m_parameterTypes.end()) {
      throw StateMachineError("Trigger '" + Name(trigger) + "' takes no argument.");
    }
    if (found->second != std::type_index(type)) {
      throw StateMachineError("Trigger '" + Name(trigger) + "' takes an argument of another type than the one given.");
    }
  }

  void Dispatch(TTrigger trigger, std::any argument) {
    if (m_firing) {
      m_queue.push_back({trigger, std::move(argument)});
      return;
    }
    const FiringScope firing(*this);
    Handle(trigger, argument);
    while (!m_queue.empty()) {
      const QueuedTrigger next = std::move(m_queue.front());
      m_queue.pop_front();
      Handle(next.trigger, next.argument);
    }
  }

  const Handler* FindHandler(TTrigger trigger) const {
    for (const StateConfiguration* state = m_current; state; state = state->m_superstate) {
      if (const auto found = state->m_handlers.find(trigger); found != state->m_handlers.end()) return &found->second;
    }
    return nullptr;
  }

  void Handle(TTrigger trigger, const std::any& argument) {
    const Handler* handler = FindHandler(trigger);
    if (!handler) {
      throw StateMachineError("No valid leaving transitions are permitted from state '" + Name(State()) +
                              "' for trigger '" + Name(trigger) + "'.");
    }
    switch (handler->kind) {
      case HandlerKind::Ignore:
        return;
      case HandlerKind::Internal:
        handler->action({State(), State(), trigger, false}, argument);
        return;
      case HandlerKind::Permit:
        Transit(*handler->destination, trigger, handler->destination == m_current);
        return;
      case HandlerKind::Reentry:
        Transit(*handler->destination, trigger, true);
        return;
    }
  }

  void Transit(StateConfiguration& destination, TTrigger trigger, bool reentry) {
    StateConfiguration& source = *m_current;
    // The innermost state that stays active throughout; a re-entry leaves the destination too.
    StateConfiguration* const kept = reentry ? destination.m_superstate : InnermostCommonState(source, destination);
    const Transition transition{reentry ? destination.m_state : source.m_state, destination.m_state, trigger, reentry};
    for (StateConfiguration* state = &source; state != kept; state = state->m_superstate) {
      RunActions(state->m_exitActions, transition);
    }
    m_current = &destination;
    RaiseTransitioned(transition);
    EnterFrom(kept, destination, transition);
    FollowInitialTransitions(trigger);
  }

  static StateConfiguration* InnermostCommonState(StateConfiguration& a, const StateConfiguration& b) {
    for (StateConfiguration* state = &a; state; state = state->m_superstate) {
      if (b.IsIn(*state)) return state;
    }
    return nullptr;
  }

  // Runs the entry actions of the states below `kept` down to `state`, outermost first; `kept` is
  // null or a superstate of `state`.
  static void EnterFrom(const StateConfiguration* kept, StateConfiguration& state, const Transition& transition) {
    if (&state == kept) return;
    if (state.m_superstate != kept) EnterFrom(kept, *state.m_superstate, transition);
    RunActions(state.m_entryActions, transition);
  }

  void FollowInitialTransitions(TTrigger trigger) {
    while (StateConfiguration* substate = m_current->m_initialTransition) {
      if (substate->m_superstate != m_current) {
        throw StateMachineError("The target '" + Name(substate->m_state) + "' of the initial transition of state '" +
                                Name(State()) + "' is not a direct substate of it.");
      }
      const Transition transition{State(), substate->m_state, trigger, false};
      m_current = substate;
      RaiseTransitioned(transition);
      RunActions(substate->m_entryActions, transition);
    }
  }

  static void RunActions(const std::vector<Action>& actions, const Transition& transition) {
    for (const Action& action : actions) action(transition);
  }

  static void RunActivationActions(const StateConfiguration& state) {
    if (state.m_superstate) RunActivationActions(*state.m_superstate);
    for (const auto& action : state.m_activationActions) action();
  }

  void RaiseTransitioned(const Transition& transition) {
    // By index up to the count at the start: a handler added meanwhile waits for the next event,
    // and the deque keeps the running handler in place while others are appended.
    for (std::size_t i = 0, count = m_listeners.size(); i < count; ++i) {
      if (!m_listeners[i].removed) m_listeners[i].handler(transition);
    }
  }

  void CompactListeners() {
    std::erase_if(m_listeners, [](const Listener& listener) { return listener.removed; });
  }

  std::unordered_map<TState, std::unique_ptr<StateConfiguration>> m_states;
  StateConfiguration* m_current;
  std::unordered_map<TTrigger, std::type_index> m_parameterTypes;
  std::deque<QueuedTrigger> m_queue;
  std::deque<Listener> m_listeners;
  std::uint64_t m_lastToken = 0;
  bool m_firing = false;
};

}  // namespace engine
