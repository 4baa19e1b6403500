#pragma once
// GameInput: the on-screen joystick as the player's input streams, sampled on
// every physics step and let through only when the game allows it:
//   MoveStream            (H, 0, V), while the stick is deflected in a runner or
//                         colour runner round that takes move input
//   RotateStream          (H, V), while the stick is deflected in PlayingHunter
//   DontHasJoystickInput  true, while the stick rests in such a round that
//                         takes rest input
// H and V are the stick's horizontal and vertical axes; "deflected" means
// either is not 0. The game state comes from the game manager, the round from
// the loaded scenes (IInputRound). A destroyed joystick reads as resting.
#include <memory>

#include "engine/ui/Joystick.h"
#include "sdk/input/IInput.h"

namespace sdk {

class GameInput final : public IInput {
 public:
  explicit GameInput(engine::Joystick& joystick);

  engine::Stream<glm::vec3> MoveStream() const override;
  engine::Stream<glm::vec2> RotateStream() const override;
  engine::Stream<bool> DontHasJoystickInput() const override;

 private:
  struct Gate;  // shared with the streams, which may outlive this object
  std::shared_ptr<Gate> _gate;
};

}  // namespace sdk
