#pragma once
// HunterWinPanel: hunter mode's win panel (see AbstractWinPanel), on the
// hunter round controller of the scene, whose class-wide UnlockReward it
// follows while it is shown. Its plain reward is BASE_REWARD less 10 coins
// per wrong item the hunter unmasked (never below 0; paid as such even when
// taken before the win point bar has risen), written on the plain button once
// the bar has risen, with twice that on the ad button; the count-up rounds
// its step down; the no-thanks text fades in fully. The result rows list the
// round's running bots, every one caught; spare rows are hidden. The ad
// reward is the "hunter_mode_reward_more_prize" video and the room card's
// claim the "hunter_mode_reward_room" one.
#include "game/rewards/AbstractWinPanel.h"

namespace game {

class HunterGameRoundController;

class HunterWinPanel final : public AbstractWinPanel {
  ENGINE_COMPONENT(game::HunterWinPanel)

  static constexpr int BASE_REWARD = 500;
  static constexpr int WRONG_ITEM_COST = 10;

  HunterWinPanel();

  // The plain reward for a round with that many wrong items.
  static int RewardFor(int wrongItems);
  // Shows the skin's card picture and the card's overlay.
  void PopupClaimSkinRewardPanel(Skin& skin);

 protected:
  // Throws std::logic_error when the scene has no hunter round.
  IRewardRound& Round() override;
  void FillResultRows() override;
  void BeforeWinpointBar() override;
  void AfterWinpointBar() override;

 private:
  HunterGameRoundController& HunterRound();
};

}  // namespace game
