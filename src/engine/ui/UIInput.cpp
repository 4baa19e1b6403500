/*
 * Collects pointer events in a queue and, once a frame, turns them into handler calls on UI
 * objects. A press finds its object by hit test and is stored under its pointer id; moves and the
 * release go to that stored object without a new hit test, so a drag keeps reaching the widget it
 * began on. Keys use the same path, queuing a press at the centre of a button found by role under
 * a pointer id of their own.
 */
#include "engine/ui/UIInput.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Handlers that are switched off do not count, so a touch on an object with only such handlers
// goes on to its ancestors.
bool HasActiveHandler(const GameObject& object) {
  for (PointerHandler* handler : object.GetComponents<PointerHandler>())
    if (handler->isActiveAndEnabled()) return true;
  return false;
}

}  // namespace

UIInput::UIInput(Runtime& runtime)
    : m_runtime(runtime), m_hook(runtime.AddHook(FramePhase::Input, [this] { Dispatch(); })) {}

// The hook's lambda holds this, so it must not outlive the object.
UIInput::~UIInput() { m_runtime.RemoveHook(m_hook); }

void UIInput::PointerDown(glm::vec2 canvasPoint, int pointerId) {
  m_queue.push_back({Kind::Down, canvasPoint, pointerId});
}
void UIInput::PointerMove(glm::vec2 canvasPoint, int pointerId) {
  m_queue.push_back({Kind::Move, canvasPoint, pointerId});
}
void UIInput::PointerUp(glm::vec2 canvasPoint, int pointerId) { m_queue.push_back({Kind::Up, canvasPoint, pointerId}); }

Graphic* UIInput::TopmostAt(glm::vec2 canvasPoint) const {
  const std::vector<Graphic*> graphics = Canvas::GraphicsInDrawOrder();
  // Walks the drawing order backwards, because what is drawn last lies on top.
  for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic)
    if ((*graphic)->raycastTarget() && (*graphic)->rectTransform()->ContainsCanvasPoint(canvasPoint)) return *graphic;
  return nullptr;
}

GameObject* UIInput::TargetAt(glm::vec2 canvasPoint) const {
  const Graphic* hit = TopmostAt(canvasPoint);
  if (!hit) return nullptr;
  // Climbing from the graphic lets a label inside a button reach the button.
  for (Transform* t = &hit->transform(); t; t = t->parent())
    if (HasActiveHandler(t->gameObject())) return &t->gameObject();
  return nullptr;
}

bool UIInput::IsCovered(const Component& widget) const {
  const RectTransform* rect = widget.GetComponent<RectTransform>();
  // A child graphic drawn over the widget does not cover it, since TargetAt climbs to the widget,
  // unless an object on the way has an active handler of its own.
  return !rect || TargetAt(rect->canvasCenter()) != &widget.gameObject();
}

const Button* UIInput::TopmostOfRole(ButtonRole role) const {
  const std::vector<GameObject*> objects = Canvas::ObjectsInDrawOrder();
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    GameObject* object = *it;
    auto* button = object->GetComponent<Button>();
    if (!button || button->role() != role || !button->isActiveAndEnabled() || !button->interactable() ||
        IsCovered(*button))
      continue;
    return button;
  }
  return nullptr;
}

bool UIInput::PressRole(ButtonRole role) {
  // Both halves are only queued: true means that a press is on its way, not that the button has
  // already acted.
  if (!HoldRole(role)) return false;
  ReleaseRole();
  return true;
}

bool UIInput::HoldRole(ButtonRole role) {
  // There is one key pointer, so a press still held is released before the next one starts.
  ReleaseRole();
  const Button* button = TopmostOfRole(role);
  if (!button) return false;
  // The rect exists here, since IsCovered rejects a button without one.
  const glm::vec2 center = button->gameObject().GetComponent<RectTransform>()->canvasCenter();
  PointerDown(center, kKeyPointer);
  m_keyHeldAt = center;
  return true;
}

void UIInput::ReleaseRole() {
  if (!m_keyHeldAt) return;
  PointerUp(*m_keyHeldAt, kKeyPointer);
  m_keyHeldAt.reset();
}

void UIInput::Dispatch() {
  // Events queued by the handlers themselves wait for the next frame.
  // The two queues swap and keep their storage: a frame allocates nothing.
  std::swap(m_queue, m_dispatching);
  for (const Queued& event : m_dispatching) Handle(event);
  m_dispatching.clear();
}

void UIInput::Handle(const Queued& event) {
  switch (event.kind) {
    case Kind::Down: {
      // A second down without an up (a lost release) ends the first press.
      if (m_pressed.contains(event.pointerId)) Release(event.pointerId, event.position, false);
      GameObject* target = TargetAt(event.position);
      // Stored even when the target is null: a press that began on nothing stays bound to nothing,
      // though it may slide over a button later.
      m_pressed[event.pointerId] = {Ref<GameObject>(target), event.position};
      Send(target, &PointerHandler::OnPointerDown, MakeEvent(event.position, event.pointerId, event.position),
           "pointer down");
      break;
    }
    case Kind::Move: {
      const auto press = m_pressed.find(event.pointerId);
      if (press == m_pressed.end()) return;  // no hover on touch screens
      Send(press->second.target.get(), &PointerHandler::OnPointerMove,
           MakeEvent(event.position, event.pointerId, press->second.position), "pointer move");
      break;
    }
    case Kind::Up:
      Release(event.pointerId, event.position, true);
      break;
  }
}

void UIInput::Release(int pointerId, glm::vec2 position, bool clickIfOver) {
  const auto press = m_pressed.find(pointerId);
  if (press == m_pressed.end()) return;
  // Copied because erasing destroys the entry, while its target and position are still needed.
  const Press released = press->second;
  m_pressed.erase(press);
  GameObject* target = released.target.get();
  const PointerEvent event = MakeEvent(position, pointerId, released.position);
  Send(target, &PointerHandler::OnPointerUp, event, "pointer up");
  // The hit test runs after OnPointerUp, so a handler that hides or covers its object there
  // prevents the click. Pressing A and letting go over B sends the up to A and a click to neither.
  if (clickIfOver && target && TargetAt(position) == target)
    Send(target, &PointerHandler::OnPointerClick, event, "click");
}

void UIInput::Send(GameObject* target, Delivery delivery, const PointerEvent& event, const char* what) {
  if (!target) return;
  for (PointerHandler* handler : target->GetComponents<PointerHandler>()) {
    // An earlier handler may have switched this one off.
    if (!handler->isActiveAndEnabled()) continue;
    m_runtime.Guarded(what, handler, [&] { (handler->*delivery)(event); });
  }
}

PointerEvent UIInput::MakeEvent(glm::vec2 position, int pointerId, glm::vec2 pressPosition) const {
  // The time is that of dispatch, not of queuing.
  return {pointerId, position, pressPosition, m_runtime.realtimeSinceStartup()};
}

}  // namespace engine
