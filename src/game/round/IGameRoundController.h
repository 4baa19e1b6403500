#pragma once
// IGameRoundController: what mode-independent parts (the camera, the win
// panels, the move skill) ask of the current runner-type round, runner or
// colour runner.
#include "engine/core/Event.h"
#include "game/skills/IMoveSkillRound.h"
#include "sdk/input/IInputRound.h"
#include "sdk/inventory/AbstractItem.h"
#include "sdk/money/Account.h"

namespace game {

class RoomController;
class Skin;

class IGameRoundController : public IMoveSkillRound, public sdk::IInputRound {
 public:
  ~IGameRoundController() override = default;
  virtual game::RoomController& RoomController() = 0;
  // Raised with the skin or room a reward unlocks.
  virtual engine::Event<sdk::AbstractItem&>& UnlockReward() = 0;
  virtual sdk::Account& WinPointAccount() = 0;
  virtual void EnableFollowCamera() = 0;
  virtual void OwnSkinReward(Skin& skin) = 0;
  virtual void CheckWinpointToCollectReward() = 0;
};

// The round controller of the loaded round scene, or nullptr.
IGameRoundController* FindGameRoundController();

}  // namespace game
