#pragma once
// IRoomRound: the round controller of a round scene, of any mode, as the game
// manager tells the modes apart and as the bots ask it for their room (the
// round's room controller hands out the hiding areas).
#include "sdk/game/GameState.h"

namespace game {

class RoomController;

class IRoomRound {
 public:
  virtual ~IRoomRound() = default;
  // The game state the round's mode is played in: PlayingRunner,
  // PlayingHunter or PlayingColorRunner.
  virtual sdk::GameState PlayingState() const = 0;
  virtual game::RoomController& RoomController() = 0;
};

}  // namespace game
