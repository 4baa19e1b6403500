#pragma once
// StateMachineError: thrown for every fault in the use of a StateMachine: a bad configuration, a
// trigger that the current state does not permit, a trigger fired with a missing or wrong argument.
// These are bugs in the caller, hence a logic_error.
#include <stdexcept>

namespace engine {

class StateMachineError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
  ~StateMachineError() override;
};

}  // namespace engine
