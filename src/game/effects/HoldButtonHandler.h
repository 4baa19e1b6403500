#pragma once
// HoldButtonHandler: press and release of a button reported separately, for
// buttons that act while held (the colour round's look-at-the-hunter button).
// It sits on the button's object: a press raises onPointerDown and its
// release onPointerUp, each only while the button is interactable. Being
// disabled raises onPointerUp whatever the button's state, so a button hidden
// while held is let go.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandler.h"

namespace game {

class HoldButtonHandler final : public engine::PointerHandler {
  ENGINE_COMPONENT(game::HoldButtonHandler)

  engine::Event<> onPointerDown;
  engine::Event<> onPointerUp;

  engine::Button* HandlerButton() const { return _handlerButton.get(); }
  void SetHandlerButton(engine::Button* button) { _handlerButton = engine::Ref<engine::Button>(button); }

 protected:
  void OnPointerDown(const engine::PointerEvent&) override;
  void OnPointerUp(const engine::PointerEvent&) override;
  void OnDisable() override { onPointerUp.Invoke(); }

 private:
  bool Interactable() const { return _handlerButton && _handlerButton->interactable(); }

  engine::Ref<engine::Button> _handlerButton;
};

}  // namespace game
