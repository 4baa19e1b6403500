#pragma once
// LobbyHomePanel: the lobby's home screen. The player picks a mode (runner
// free; hunter one rewarded video per round; colour runner free for its
// tutorial round and once unlocked, a rewarded video otherwise), switches
// between the runner and hunter skin carousels, opens the settings and the
// next-room panel.
//
// The hunter and colour buttons stay hidden while their mode's switch
// (GameManager::OFFER_HUNTER_MODE, OFFER_COLOR_MODE) is off.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ui/AbstractPanel.h"

namespace game {

class LobbyHomePanel final : public sdk::AbstractPanel {
  ENGINE_COMPONENT(game::LobbyHomePanel)

  static constexpr float SCALE_HUNTER_BUTTON = 1.05f;
  static constexpr float SCALE_SELECT_HUNTER_BUTTON = 1.2f;
  static constexpr float TIME_TO_SCALE_LOOP = 0.4f;

  engine::Ref<engine::Button> _playRunnerModeButton;
  engine::Ref<engine::Button> _playHunterModeButton;
  engine::Ref<engine::Button> _playColorRunnerModeButton;
  engine::Ref<engine::Button> _settingsButton;
  engine::Ref<engine::Button> _selectRunnerButton;
  engine::Ref<engine::Button> _selectHunterButton;
  engine::Ref<engine::GameObject> _backgroundSelectHunterButton;
  engine::Ref<engine::GameObject> scrollViewRunner;
  engine::Ref<engine::GameObject> scrollViewHunter;
  engine::Ref<engine::Transform> backgroundViewHunter;
  engine::Ref<engine::Transform> backgroundViewRunner;
  engine::Ref<engine::Button> _showRoomRewardButton;
  engine::Ref<engine::GameObject> _roomRewardPanel;
  engine::Ref<engine::GameObject> handTutorial;
  engine::Ref<engine::GameObject> backLightTutorial;
  std::string _adsColorButton;     // sprite of the colour button with the ad mark
  std::string _nonAdsColorButton;  // and without

  // The colour mode is free: unlocked for good, or its tutorial round is still to play.
  bool MustNotShowAds() const;

  void PlayingRunner();
  void PlayingHunter();
  void PlayingColorRunner();
  void GoSettings();
  void ShowRoomReward();
  void SelectRunnerSkinButton();
  void SelectHunterSkinButton();
  void ActiveTutorialHand(bool active);
  void ActiveBackLightTutorial(bool active);
  void PlayZoomInRunnerButton();

 protected:
  void Start() override;

 private:
  static void ShowCarousel(engine::GameObject* shown, engine::GameObject* hidden, engine::Transform* background);
};

}  // namespace game
