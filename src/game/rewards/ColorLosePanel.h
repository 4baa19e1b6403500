#pragma once
// ColorLosePanel: colour mode's lose panel (see AbstractLosePanel): the
// ColorWinPoint balance and the round's bots, struck or safe, then "-" rows;
// its home button goes back to the lobby.
#include "game/rewards/AbstractLosePanel.h"
#include "game/roundinterfaces/IGameRoundController.h"

namespace game {

class ColorLosePanel final : public AbstractLosePanel {
  ENGINE_COMPONENT(game::ColorLosePanel)

 protected:
  void Start() override;

 private:
  IGameRoundController* gameRoundController = nullptr;
};

}  // namespace game
