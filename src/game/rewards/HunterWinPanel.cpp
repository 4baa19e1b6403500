/*
 * Gives the shared win panel hunter mode's reward and rows. The reward is worked out from the
 * wrong items before the bar rises, and the button labels are written after it. The round is
 * looked up at each use, with no pointer kept.
 */
#include "game/rewards/HunterWinPanel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "game/hunterround/HunterGameRoundController.h"
#include "game/rewards/ResultRows.h"
#include "sdk/analytics/AnalyticParamKey.h"

namespace game {

// As the unlock event is followed while enabled, OnEnable already calls Round(), so the hunter
// round must exist by then or it throws.
HunterWinPanel::HunterWinPanel()
    : AbstractWinPanel({.adRewardPlacement = sdk::AnalyticParamKey::HUNTER_MODE_MORE_PRIZE,
                        .roomClaimPlacement = sdk::AnalyticParamKey::HUNTER_MODE_REWARD_ROOM_PLACEMENT,
                        .logsRoomIndex = false,
                        .countUpRounding = CountUpRounding::Down,
                        .noThanksAlpha = 1,
                        .followsUnlockRewardWhileEnabled = true}) {}

// 3 wrong items give 500 - 30 = 470; from 50 on the reward is 0, where 60 would otherwise give
// -100.
int HunterWinPanel::RewardFor(int wrongItems) { return std::max(0, BASE_REWARD - WRONG_ITEM_COST * wrongItems); }

HunterGameRoundController& HunterWinPanel::HunterRound() {
  if (auto* round = HunterGameRoundController::Peek()) return *round;
  throw std::logic_error("HunterWinPanel: the scene has no hunter round");
}

IRewardRound& HunterWinPanel::Round() { return HunterRound(); }

void HunterWinPanel::FillResultRows() {
  std::vector<const BotController*> runners;
  // Null entries and bots of other types are dropped first, so the rows fill without gaps.
  for (const auto& bot : HunterRound().BotRunnerControllers())
    if (bot && bot->Type() == BotType::Runner) runners.push_back(bot.get());
  // Bounded by the rows: with 3 runners and 5 rows, rows 0 to 2 are filled and 3 and 4 hidden,
  // while runners beyond the last row are not listed.
  for (int r = 0; r < runnerResults->childCount(); ++r) {
    engine::Transform& row = runnerResults->GetChild(r);
    const auto index = static_cast<std::size_t>(r);
    if (index < runners.size()) {
      SetResultRow(row, true, runners[index]->Name);
      engine::Log::Info(std::to_string(runners.size()) + " === " + std::to_string(r));
    } else {
      row.gameObject().SetActive(false);
    }
  }
}

void HunterWinPanel::BeforeWinpointBar() {
  // This override replaces the base version, so the picture has to be set here again.
  rewardProcessImage->SetSprite(Round().RoomController().CurrentRoom().rewardProcessSprite);
  // Known from the start, so that a tap before the bar has risen pays it too.
  rewardMoney = RewardFor(HunterRound().NumberFindWrongItem);
}

void HunterWinPanel::AfterWinpointBar() {
  AmountText(*normalRewardButton).SetText(std::to_string(rewardMoney));
  AmountText(*adsRewardButton).SetText(std::to_string(2 * rewardMoney));
}

void HunterWinPanel::PopupClaimSkinRewardPanel(Skin& skin) {
  skinCardPicture->SetSprite(skin.avatar);
  claimRewardPanel->SetActive(true);
}

}  // namespace game
