#pragma once
// WinPanel: runner mode's win panel (see AbstractWinPanel), on the runner
// round controller of the scene. Its result rows list the round's running
// bots, found or safe; the ad reward is the "runner_mode_reward_more_prize"
// video and the room card's claim the "runner_mode_reward_room" one.
#include "game/rewards/AbstractWinPanel.h"
#include "game/roundinterfaces/IGameRoundController.h"
#include "game/runner/RunnerGameRoundController.h"

namespace game {

class WinPanel final : public AbstractWinPanel {
  ENGINE_COMPONENT(game::WinPanel)

  WinPanel();

 protected:
  // Throws std::logic_error when the scene has no runner round.
  IGameRoundController& Round() override { return RunnerRound(); }
  void FillResultRows() override;

 private:
  RunnerGameRoundController& RunnerRound();
};

}  // namespace game
