#pragma once
// Button: raises onPointerDown when pressed, onPointerUp when that press is
// released (over it or not) and onClick when it is released over the button.
// A button that is not interactable raises nothing (the renderer may grey it
// out). Its touch area is the raycast-target graphics of its object and of
// children that have no handler of their own (see UIInput). A button held by
// one pointer ignores the others; disabling it forgets the press, so its
// release raises nothing.
#include <optional>

#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Button final : public PointerHandler {
  ENGINE_COMPONENT(engine::Button)

  Event<> onClick;
  Event<> onPointerDown;
  Event<> onPointerUp;

  bool interactable() const { return m_interactable; }
  void SetInteractable(bool interactable) { m_interactable = interactable; }
  // A pointer holds it down.
  bool isPressed() const { return m_pointer.has_value(); }

 protected:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnDisable() override;

 private:
  bool m_interactable = true;
  std::optional<int> m_pointer;     // the pointer holding it
  std::optional<int> m_releasedBy;  // the press that just ended, until its click
};

}  // namespace engine
