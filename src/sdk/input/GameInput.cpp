/*
 * Each stream ticks on the fixed update, asks the shared Gate whether this step passes, and then
 * maps it to a value. The Gate combines the stick's position, the game state and the round's own
 * consent, all read afresh at each step.
 */
#include "sdk/input/GameInput.h"

#include "engine/core/Math.h"
#include "engine/rx/Observable.h"
#include "sdk/game/AbstractGameManager.h"
#include "sdk/input/IInputRound.h"
#include "sdk/input/SceneInterface.h"

namespace sdk {

// The streams capture the shared_ptr to this and not the GameInput, so they keep working after it
// is gone. They also share one cached round.
struct GameInput::Gate {
  engine::Ref<engine::Joystick> joystick;
  SceneInterface<IInputRound> round;

  float Horizontal() const { return joystick ? joystick->horizontal() : 0; }
  float Vertical() const { return joystick ? joystick->vertical() : 0; }
  // Compares with exactly 0, so there is no dead zone here: an axis at 0.01 counts as deflected.
  bool Deflected() const { return Vertical() != 0 || Horizontal() != 0; }

  // The round while a runner or colour runner round is played, else nullptr.
  IInputRound* RunnerTypeRound() {
    AbstractGameManager* manager = AbstractGameManager::Peek();
    if (!manager) return nullptr;
    const auto& machine = manager->StateMachine();
    // Checked before round.Get(), so the scenes are not searched outside these two modes.
    if (!machine.IsInState(GameState::PlayingRunner) && !machine.IsInState(GameState::PlayingColorRunner))
      return nullptr;
    return round.Get();
  }
  bool PassesMove() {
    if (!Deflected()) return false;
    IInputRound* r = RunnerTypeRound();
    return r && r->TakesMoveInput();
  }
  // Tests the opposite of PassesMove, so one stick reading can never pass both.
  bool PassesRest() {
    if (Deflected()) return false;
    IInputRound* r = RunnerTypeRound();
    return r && r->TakesRestInput();
  }
  bool PassesRotate() const {
    if (!Deflected()) return false;
    AbstractGameManager* manager = AbstractGameManager::Peek();
    // Compares the current state itself, and needs no round, unlike the move and rest checks.
    return manager && manager->StateMachine().State() == GameState::PlayingHunter;
  }
};

GameInput::GameInput(engine::Joystick& joystick) : _gate(std::make_shared<Gate>()) { _gate->joystick = joystick; }

engine::Stream<glm::vec3> GameInput::MoveStream() const {
  return engine::Observable::EveryFixedUpdate()
      .Where([gate = _gate](const int64_t&) { return gate->PassesMove(); })
      .Select([gate = _gate](const int64_t&) {
        // The vector is not normalised: horizontal 0.5 and vertical 1 give (0.5, 0, 1), so its
        // length follows the stick.
        return engine::math::kForward * gate->Vertical() + engine::math::kRight * gate->Horizontal();
      });
}

engine::Stream<glm::vec2> GameInput::RotateStream() const {
  return engine::Observable::EveryFixedUpdate()
      .Where([gate = _gate](const int64_t&) { return gate->PassesRotate(); })
      .Select([gate = _gate](const int64_t&) { return glm::vec2(gate->Horizontal(), gate->Vertical()); });
}

engine::Stream<bool> GameInput::DontHasJoystickInput() const {
  return engine::Observable::EveryFixedUpdate()
      .Where([gate = _gate](const int64_t&) { return gate->PassesRest(); })
      .Select([](const int64_t&) { return true; });
}

}  // namespace sdk
