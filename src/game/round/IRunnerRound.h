#pragma once
// IRunnerRound: the runner round as its HUD and its characters see it. The
// runner round controller implements it; the HUD panels, the bots and the
// runner player reach it with FindRunnerRound().
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/round/RunnerRound.h"
#include "game/roundinterfaces/IGameRoundController.h"

namespace game {

class IRunnerRound : public IGameRoundController {
 public:
  // The round machine's state after each transition (PreviousState: before).
  virtual engine::ReactiveProperty<RunnerRoundState>& CurrentState() = 0;
  virtual engine::ReactiveProperty<RunnerRoundState>& PreviousState() = 0;
  virtual bool IsInState(RunnerRoundState state) const = 0;
  // Fires a trigger of the round machine (the countdown fires WaitStart, the
  // HUD StartHideAndSeek).
  virtual void Fire(RunnerRoundTrigger trigger) = 0;
  // The player's runner object (RunnerChildren.h finds its disguise).
  virtual engine::GameObject& Player() = 0;
  // After the special-item rewarded ad: the player's disguise becomes the
  // room's special item.
  virtual void LoadSpecialItemForPlayer() = 0;

  // Raised when the round ends: true when the runners won.
  static engine::Event<bool>& PopupMessage();
};

// The runner round of the loaded scenes, or nullptr.
IRunnerRound* FindRunnerRound();

// What the runner round asks of its HUD (the game round panel).
class IRunnerHud {
 public:
  virtual ~IRunnerHud() = default;
  // Announces a found runner: a bot by name, or the player.
  virtual void SetRunnerFound(const std::string& name, bool isRunnerPlayer) = 0;
};

}  // namespace game
