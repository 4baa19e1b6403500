/*
 * Closes a finished round by running its ad, analytics, sound and state-machine steps in a fixed
 * sequence, with the room index taken from the game manager.
 */
#include "game/round/RoundOutcome.h"

#include "game/manager/GameManager.h"
#include "game/round/WinpointRewards.h"
#include "sdk/ads/AdManager.h"
#include "sdk/analytics/AnalyticsService.h"
#include "services/audio/AudioManager.h"
#include "services/constants/Constants.h"

namespace game {

using services::Constants;

namespace {

void PlaySound(std::string_view name) {
  // Peek may give null; the sound is then skipped and the rest of the round's end still runs.
  if (auto* audio = services::AudioManager::Peek()) audio->PlaySound(name);
}

}  // namespace

bool ShowRoundInterstitial(std::string_view placement) {
  sdk::AdManager* ads = sdk::AdManager::Instance();
  // With no ad manager the && stops early: the result is false and the room index isn't read.
  return ads && ads->ShowInterstitialAd(GameManager::Instance().currentRoomIndex(), placement);
}

void FinishWonRound(WinpointRewards& rewards, std::string_view placement) {
  GameManager& manager = GameManager::Instance();
  rewards.AddWinpoint();
  ShowRoundInterstitial(placement);
  sdk::AnalyticsService::LogEventLevelWin(manager.currentRoomIndex());
  PlaySound(Constants::ROUND_WIN_SOUND);
  // Fired last, so the win point is already deposited when the game's state machine leaves the
  // round.
  manager.StateMachine().Fire(sdk::GameTrigger::Win);
}

void FinishLostRound(std::string_view placement) {
  GameManager& manager = GameManager::Instance();
  ShowRoundInterstitial(placement);
  sdk::AnalyticsService::LogEventLevelLose(manager.currentRoomIndex());
  manager.StateMachine().Fire(sdk::GameTrigger::Lose);
  PlaySound(Constants::ROUND_LOSE_SOUND);
}

}  // namespace game
