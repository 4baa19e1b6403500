#pragma once
// IInputRound: the round in play as the player's joystick sees it. The round
// controllers of the runner-type modes (runner, colour runner) implement it;
// GameInput finds the one in the loaded scenes while such a mode is played.
namespace sdk {

class IInputRound {
 public:
  virtual ~IInputRound() = default;
  // The round has left its set-up (runner: any state but InitRound; colour
  // runner: any state but OverviewMap): a deflected joystick moves the player.
  virtual bool TakesMoveInput() const = 0;
  // The runners are running (runner: exactly Running; colour runner: Playing
  // or one of its lights): a resting joystick stops the player.
  virtual bool TakesRestInput() const = 0;
};

}  // namespace sdk
