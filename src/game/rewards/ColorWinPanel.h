#pragma once
// ColorWinPanel: colour mode's win panel (see AbstractWinPanel), on the
// current round controller, whose win points are the ColorWinPoint account
// and whose next room is the colour room inventory's. Its result rows list
// the round's bots, struck or safe, then "-" rows; the ad reward is the
// "runner_mode_reward_more_prize" video and the room card's claim the
// "runner_mode_reward_room" one.
#include <vector>

#include "game/rewards/AbstractWinPanel.h"
#include "game/rewards/ResultRows.h"
#include "game/roundinterfaces/IGameRoundController.h"

namespace game {

class ColorWinPanel final : public AbstractWinPanel {
  ENGINE_COMPONENT(game::ColorWinPanel)

  ColorWinPanel();

  void OnAdsRewardMorePrizeButtonClick() { OnAdsRewardButtonClick(); }
  void OnClaimRoomButtonClickWithAds() { OnClaimButtonClickWithAds(); }

 protected:
  // Throws std::logic_error when no colour round is running.
  IGameRoundController& Round() override;
  void FillResultRows() override;
  void Start() override;

 private:
  IGameRoundController* gameRoundController = nullptr;
};

// The colour round's bots as the colour panels list them.
std::vector<BotResult> ColorRoundBotResults();

}  // namespace game
