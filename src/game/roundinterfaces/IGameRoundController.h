#pragma once
// IGameRoundController: what mode-independent parts (the camera, the win
// panels, the move skill) ask of the current runner-type round, runner or
// colour runner. The game manager's GameRoundController() is the one in play.
#include "game/roundinterfaces/IRewardRound.h"
#include "game/skills/IMoveSkillRound.h"
#include "sdk/input/IInputRound.h"

namespace game {

class IGameRoundController : public IRewardRound, public IMoveSkillRound, public sdk::IInputRound {
 public:
  ~IGameRoundController() override = default;
  virtual void EnableFollowCamera() = 0;
};

}  // namespace game
