#include "engine/fsm/StateMachineError.h"

namespace engine {

// Out of line so that the class has one home for its vtable and type information.
StateMachineError::~StateMachineError() = default;

}  // namespace engine
