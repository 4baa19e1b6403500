#pragma once
// Button: raises onPointerDown when pressed, onPointerUp when that press is
// released (over it or not) and onClick when it is released over the button.
// A button that is not interactable raises nothing (the renderer may grey it
// out). Its touch area is the raycast-target graphics of its object and of
// children that have no handler of their own (see UIInput). A button held by
// one pointer ignores the others; disabling it forgets the press, so its
// release raises nothing.
//
// Its role lets the keyboard and the gamepad press it: Enter, Space or A
// press the topmost primary button a touch could reach, Escape or B the
// topmost back button (UIInput::PressRole).
#include <optional>

#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

enum class ButtonRole { None, Primary, Back };

class Button final : public PointerHandler {
  ENGINE_COMPONENT(engine::Button)

  Event<> onClick;
  Event<> onPointerDown;
  Event<> onPointerUp;

  bool interactable() const { return m_interactable; }
  void SetInteractable(bool interactable) { m_interactable = interactable; }
  // A pointer holds it down.
  bool isPressed() const { return m_pointer.has_value(); }
  ButtonRole role() const { return m_role; }
  void SetRole(ButtonRole role) { m_role = role; }

 protected:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnDisable() override;

 private:
  bool m_interactable = true;
  ButtonRole m_role = ButtonRole::None;
  std::optional<int> m_pointer;     // the pointer holding it
  std::optional<int> m_releasedBy;  // the press that just ended, until its click
};

}  // namespace engine
