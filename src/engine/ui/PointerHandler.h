#pragma once
// PointerHandler: a behaviour that takes the pointer (mouse or a finger).
// UIInput delivers the events to every enabled handler on the object that a
// touch reaches (see UIInput for the routing):
//   OnPointerDown   the pointer went down over the object;
//   OnPointerMove   it moved while held (anywhere on screen);
//   OnPointerUp     it was released (anywhere on screen);
//   OnPointerClick  right after OnPointerUp, when it was released over the
//                   same object it went down on.
// Each event names its pointer, so a handler held by one finger can ignore
// the others.
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"

namespace engine {

struct PointerEvent {
  int pointerId = 0;
  glm::vec2 position{0, 0};       // canvas units
  glm::vec2 pressPosition{0, 0};  // where this pointer went down
  double time = 0;                // the runtime's real time when dispatched
};

class PointerHandler : public Behaviour {
 protected:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerMove(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}

 private:
  friend class UIInput;
};

}  // namespace engine
