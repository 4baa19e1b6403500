#pragma once
// RoundMachine: a round controller's state machine together with the two
// observable properties that its HUD and characters follow. Every transition
// (also the entry into an initial substate) writes its destination into
// CurrentState and its source into PreviousState; both start at the
// machine's initial state.
#include <memory>

#include "engine/fsm/StateMachine.h"
#include "engine/rx/ReactiveProperty.h"

namespace game {

template <class State, class Trigger>
class RoundMachine {
 public:
  using Machine = engine::StateMachine<State, Trigger>;

  explicit RoundMachine(State initial) : m_initial(initial), m_previous(initial), m_current(initial) {}

  // A new machine in the initial state, wired to the two properties; the
  // caller configures its states, then activates it.
  Machine& Build() {
    m_machine = std::make_unique<Machine>(m_initial);
    m_machine->OnTransitioned([this](const typename Machine::Transition& t) {
      m_current.SetValue(t.Destination);
      m_previous.SetValue(t.Source);
    });
    return *m_machine;
  }

  // Only once built.
  Machine& machine() { return *m_machine; }
  bool IsInState(State state) const { return m_machine && m_machine->IsInState(state); }
  void Fire(Trigger trigger) { m_machine->Fire(trigger); }

  engine::ReactiveProperty<State>& CurrentState() { return m_current; }
  engine::ReactiveProperty<State>& PreviousState() { return m_previous; }

 private:
  State m_initial;
  std::unique_ptr<Machine> m_machine;
  engine::ReactiveProperty<State> m_previous;
  engine::ReactiveProperty<State> m_current;
};

}  // namespace game
