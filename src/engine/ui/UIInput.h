#pragma once
// UIInput: the one way the pointer reaches the UI (a runtime subsystem:
// Runtime::Subsystem<UIInput>()). The window's mouse, touch and the control
// protocol all queue their events here, in canvas units; the queue is
// dispatched in order in the frame's Input phase, so each event sees what the
// ones before it changed.
//
// Routing: a touch lands on the topmost graphic under it that is a raycast
// target (Canvas gives the drawing order) and goes to the nearest object, from
// that graphic's object upwards, with an enabled PointerHandler; a touch that
// lands on a graphic with no handler above it is taken by that graphic and
// goes nowhere (blockers, overlays). So a widget under something drawn above
// it gets nothing. Moves and the release go to the object the pointer went
// down on; a release over that same object is also a click.
#include <deque>
#include <map>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Component;
class GameObject;
class Graphic;
class Runtime;

class UIInput {
 public:
  explicit UIInput(Runtime& runtime);
  ~UIInput();
  UIInput(const UIInput&) = delete;
  UIInput& operator=(const UIInput&) = delete;

  // The mouse is pointer 0; each finger on a touch screen has an id of its own.
  void PointerDown(glm::vec2 canvasPoint, int pointerId = 0);
  void PointerMove(glm::vec2 canvasPoint, int pointerId = 0);
  void PointerUp(glm::vec2 canvasPoint, int pointerId = 0);

  // The topmost raycast-target graphic at a canvas point, or nullptr (the
  // touch would reach the 3D view).
  Graphic* TopmostAt(glm::vec2 canvasPoint) const;
  // The object whose handlers a touch there would reach, or nullptr.
  GameObject* TargetAt(glm::vec2 canvasPoint) const;
  // True when a touch at the centre of the widget's rect would not reach its
  // object: something drawn above takes it, or the widget is not drawn or has
  // no rect.
  bool IsCovered(const Component& widget) const;
  // Taps the topmost interactable button of the role that a touch at its
  // centre would reach (the keys' pointer, kKeyPointer); false when there is none.
  bool PressRole(ButtonRole role);
  // The same as a press held until ReleaseRole: the key's pointer goes down on
  // the button now and up where it went down when the key is let go (so a
  // button held by a key acts as long as the key is held).
  bool HoldRole(ButtonRole role);
  void ReleaseRole();

  static constexpr int kKeyPointer = -1;

 private:
  const Button* TopmostOfRole(ButtonRole role) const;
  std::optional<glm::vec2> m_keyHeldAt;

  enum class Kind { Down, Move, Up };
  struct Queued {
    Kind kind;
    glm::vec2 position;
    int pointerId;
  };
  struct Press {
    Ref<GameObject> target;  // empty when the touch reached no handler
    glm::vec2 position;
  };

  void Dispatch();
  void Handle(const Queued& event);
  void Release(int pointerId, glm::vec2 position, bool clickIfOver);
  using Delivery = void (PointerHandler::*)(const PointerEvent&);
  void Send(GameObject* target, Delivery delivery, const PointerEvent& event, const char* what);
  PointerEvent MakeEvent(glm::vec2 position, int pointerId, glm::vec2 pressPosition) const;

  Runtime& m_runtime;
  int m_hook;
  std::deque<Queued> m_queue;
  std::deque<Queued> m_dispatching;  // the events of the frame being dispatched
  std::map<int, Press> m_pressed;
};

}  // namespace engine
