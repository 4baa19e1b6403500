#pragma once
// LosePanel: runner mode's lose panel (see AbstractLosePanel): the win-point
// balance and the round's running bots, found or safe; its home button goes
// back to the lobby, and its try-again button starts the next runner round at
// once.
#include "game/rewards/AbstractLosePanel.h"
#include "game/runner/RunnerGameRoundController.h"

namespace game {

class LosePanel final : public AbstractLosePanel {
  ENGINE_COMPONENT(game::LosePanel)

  // Bound by the scene to the try-again button.
  void OnTryAgainButtonClick();

 protected:
  // Throws std::logic_error when the scene has no runner round.
  void Start() override;
};

}  // namespace game
