/*
 * Turns presses on the lobby's buttons into actions. Start connects the buttons to their handlers,
 * sets the pulses going and decides which mode buttons show; the handlers then start a round, open
 * a panel or swap carousels. Rounds go through LoadRound, which fires the game manager's state
 * machine, at once for a free mode and from the rewarded-ad callback otherwise. Widget references
 * are tested before use, so a panel with some of them unset still runs.
 */
#include "game/lobby/LobbyHomePanel.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/hud/RewardedOffer.h"
#include "game/manager/GameManager.h"
#include "game/shop/SelectCharacterScroll.h"
#include "sdk/analytics/AnalyticParamKey.h"
#include "services/constants/Constants.h"

namespace game {

using services::Constants;

namespace {

// A loop count of -1 repeats without end and Yoyo runs back and forth, so the target swings
// between its present scale and the given one until its tween is killed.
void Pulse(engine::Transform& target, float scale, float duration, engine::Ease ease) {
  engine::DOScale(target, scale, duration).SetEase(ease).SetLoops(-1, engine::LoopType::Yoyo);
}

void LoadRound(std::string_view scene) {
  GameManager& manager = GameManager::Instance();
  manager.StateMachine().Fire(manager.LoadGameRoundTrigger(), std::string(scene));
}

}  // namespace

// With the mode still locked, this is true until the colour tutorial round is done and false
// afterwards.
bool LobbyHomePanel::MustNotShowAds() const {
  GameManager& manager = GameManager::Instance();
  return manager.IsColorModeUnlocked() || !manager.IsTutorialRunnerColorDone();
}

void LobbyHomePanel::Start() {
  // Taking the handler as a member pointer lets one lambda serve all the buttons; an unset button
  // is skipped.
  const auto listen = [this](const engine::Ref<engine::Button>& button, void (LobbyHomePanel::*handler)()) {
    if (button) button->onClick += [this, handler] { (this->*handler)(); };
  };
  listen(_playRunnerModeButton, &LobbyHomePanel::PlayingRunner);
  listen(_playHunterModeButton, &LobbyHomePanel::PlayingHunter);
  listen(_playColorRunnerModeButton, &LobbyHomePanel::PlayingColorRunner);
  listen(_settingsButton, &LobbyHomePanel::GoSettings);
  listen(_showRoomRewardButton, &LobbyHomePanel::ShowRoomReward);
  listen(_selectRunnerButton, &LobbyHomePanel::SelectRunnerSkinButton);
  listen(_selectHunterButton, &LobbyHomePanel::SelectHunterSkinButton);

  GameManager& manager = GameManager::Instance();
  if (_playColorRunnerModeButton)
    Pulse(_playColorRunnerModeButton->transform(), 1.05f, TIME_TO_SCALE_LOOP, engine::Ease::InOutFlash);
  if (_playHunterModeButton)
    Pulse(_playHunterModeButton->transform(), SCALE_HUNTER_BUTTON, TIME_TO_SCALE_LOOP, engine::Ease::InOutFlash);
  // SelectHunterSkinButton clears this flag, so a panel started while it is false gets no glow
  // pulse.
  if (_backgroundSelectHunterButton && manager.isFirstSelectHunterButton)
    Pulse(_backgroundSelectHunterButton->transform(), SCALE_SELECT_HUNTER_BUTTON, TIME_TO_SCALE_LOOP,
          engine::Ease::Linear);

  if (_playHunterModeButton)
    _playHunterModeButton->gameObject().SetActive(GameManager::OFFER_HUNTER_MODE && manager.IsTutorialDone());
  if (_playColorRunnerModeButton) {
    _playColorRunnerModeButton->gameObject().SetActive(GameManager::OFFER_COLOR_MODE);
    // PlayingColorRunner makes the same test on a click; keep the two together, or the ad mark
    // will not match what the button does.
    if (auto* image = _playColorRunnerModeButton->GetComponent<engine::Image>())
      image->SetSprite(MustNotShowAds() ? _nonAdsColorButton : _adsColorButton);
  }
}

void LobbyHomePanel::PlayingRunner() { LoadRound(Constants::RUNNER_GAME_ROUND); }

void LobbyHomePanel::PlayingHunter() {
  // The round is loaded inside the callback, so the click alone starts nothing.
  OfferRewardedAd(sdk::AnalyticParamKey::REWARD_PLAY_HUNTER_MODE_PLACEMENT, *this, [] {
    engine::Log::Info("REWARD VIDEO: reward hunter mode game!");
    LoadRound(Constants::HUNTER_GAME_ROUND);
  });
}

void LobbyHomePanel::PlayingColorRunner() {
  if (MustNotShowAds()) {
    LoadRound(Constants::COLOR_RUNNER_GAME_ROUND);
    return;
  }
  OfferRewardedAd(sdk::AnalyticParamKey::REWARD_PLAY_COLOR_MODE_PLACEMENT, *this, [] {
    engine::Log::Info("REWARD VIDEO: reward color mode game!");
    LoadRound(Constants::COLOR_RUNNER_GAME_ROUND);
    // Unlocking belongs to the callback as well: pressing the button does not by itself free the
    // mode.
    GameManager::Instance().UnlockColorMode();
  });
}

void LobbyHomePanel::GoSettings() {
  if (auto* scene = GameManager::Instance().LobbyHomeUIScene()) scene->ShowSettingsPanel();
}

void LobbyHomePanel::ShowRoomReward() {
  if (_roomRewardPanel) _roomRewardPanel->SetActive(true);
}

void LobbyHomePanel::ShowCarousel(engine::GameObject* shown, engine::GameObject* hidden,
                                  engine::Transform* background) {
  // The carousel is activated before its scroll is told to change skin type, and the background
  // moves to the last place among its siblings so that it draws over them.
  if (shown) shown->SetActive(true);
  if (hidden) hidden->SetActive(false);
  if (shown)
    if (auto* scroll = shown->GetComponent<SelectCharacterScroll>()) scroll->ChangeSkinType();
  if (background) background->SetAsLastSibling();
}

void LobbyHomePanel::SelectRunnerSkinButton() {
  ShowCarousel(scrollViewRunner.get(), scrollViewHunter.get(), backgroundViewRunner.get());
}

void LobbyHomePanel::SelectHunterSkinButton() {
  ShowCarousel(scrollViewHunter.get(), scrollViewRunner.get(), backgroundViewHunter.get());
  // Ends the endless pulse begun in Start. Later presses find the flag already false and no pulse
  // left to stop.
  if (_backgroundSelectHunterButton) engine::Tweens::Kill(_backgroundSelectHunterButton->transform(), true);
  GameManager::Instance().isFirstSelectHunterButton = false;
}

void LobbyHomePanel::ActiveTutorialHand(bool active) {
  if (handTutorial) handTutorial->SetActive(active);
}

void LobbyHomePanel::ActiveBackLightTutorial(bool active) {
  if (backLightTutorial) backLightTutorial->SetActive(active);
}

void LobbyHomePanel::PlayZoomInRunnerButton() {
  if (_playRunnerModeButton)
    Pulse(_playRunnerModeButton->transform(), 1.1f, TIME_TO_SCALE_LOOP, engine::Ease::InOutFlash);
}

}  // namespace game
