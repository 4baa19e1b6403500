/*
 * Turns the animator's events into the steps that open a runner round, so the clip sets when each
 * later step happens. RegisterAnimationEvents binds the event names to methods, and those that
 * touch the round reach it through Round. EndCountdownAnimation comes last, as it hides the panel
 * and moves the round on. The hunter button is a side exit, set up in Start and independent of the
 * countdown.
 */
#include "game/hud/BeginCountdownPanel.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/hud/RewardedOffer.h"
#include "game/manager/GameManager.h"
#include "sdk/analytics/AnalyticParamKey.h"
#include "services/constants/Constants.h"

namespace game {

void BeginCountdownPanel::Start() {
  beginCountdownAnimator = GetComponent<engine::Animator>();
  // The button is optional; the animator is fetched before this return because the countdown needs
  // it either way.
  if (!_playHunterButton) return;
  _playHunterButton->onClick += [this] { OnPlayHunterButtonClick(); };
  const bool offered = GameManager::OFFER_HUNTER_MODE && GameManager::Instance().IsTutorialDone();
  // Set both ways, so the button's state saved in the scene does not matter.
  _playHunterButton->gameObject().SetActive(offered);
  if (offered)
    engine::DOScale(_playHunterButton->transform(), SCALE_PLAY_HUNTER_BUTTON, TIME_TO_SCALE_PLAY_HUNTER_BUTTON)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void BeginCountdownPanel::RegisterAnimationEvents(engine::AnimationEvents& events) {
  events.On("BeginCountdownAnimation", [this] { StartRoutine(BeginCountdownAnimation()); });
  events.On("FollowCamera", [this] { FollowCamera(); });
  events.On("EndCountdownAnimation", [this] { EndCountdownAnimation(); });
}

engine::Routine BeginCountdownPanel::BeginCountdownAnimation() {
  co_await engine::WaitForSeconds(1);
  if (!beginCountdownAnimator) throw std::logic_error("BeginCountdownPanel needs an Animator on its object");
  beginCountdownAnimator->SetTrigger("StartCountdown");
}

void BeginCountdownPanel::FollowCamera() { Round().EnableFollowCamera(); }

void BeginCountdownPanel::EndCountdownAnimation() {
  if (_goRunnerImage) {
    // Not a routine of the panel: the panel hides at once.
    engine::GameObject& go = *_goRunnerImage;
    go.SetActive(true);
    engine::Tweens::NewSequence().AppendInterval(1).AppendCallback([&go] { go.SetActive(false); }).SetTarget(go);
  }
  gameObject().SetActive(false);
  // The pulse begun in Start loops without end, so it has to be killed here.
  if (_playHunterButton) engine::Tweens::Kill(_playHunterButton->transform());
  Round().Fire(RunnerRoundTrigger::WaitStart);
}

void BeginCountdownPanel::OnPlayHunterButtonClick() {
  // The click itself changes no round: the trigger is fired in the callback handed to
  // OfferRewardedAd, with the target round's name as its argument.
  OfferRewardedAd(sdk::AnalyticParamKey::REWARD_PLAY_HUNTER_MODE_IN_RUNNER_PLACEMENT, *this, [] {
    engine::Log::Info("REWARD VIDEO: reward hunter mode game!");
    GameManager& manager = GameManager::Instance();
    manager.StateMachine().Fire(manager.LoadGameRoundTrigger(), std::string(services::Constants::HUNTER_GAME_ROUND));
  });
}

IRunnerRound& BeginCountdownPanel::Round() {
  if (IRunnerRound* round = gameRoundController.Get()) return *round;
  throw std::logic_error("BeginCountdownPanel: the scene has no runner round");
}

}  // namespace game
