#pragma once
// LoadingManager: the loading screen. On a first launch it shows the consent
// popup and waits for an answer; then it starts the ad services and loads
// "LobbyScene" behind the progress bar: a 0.5 s wait, a timed phase that
// fills the bar to 70 % in 5 s, then the load phase, offering an app-open ad
// at the end of the timed phase and on reaching 90 % if none was shown. Every
// return of the app to the foreground offers one too, for the whole run.
//
// It lives only in the loading scene: its creation step does not register it
// or keep it across scenes (Instance() still finds it by search).
#include <memory>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/loading/PopupGDPR.h"
#include "sdk/ads/AppOpenAdManager.h"
#include "sdk/ui/AbstractPanel.h"
#include "services/singleton/Singleton.h"

namespace game {

class LoadingManager : public services::GameSingleton<LoadingManager> {
  ENGINE_COMPONENT(game::LoadingManager)

  static constexpr const char* SHOW_GDPR_KEY = "showGDPR";

  engine::Ref<engine::Image> imgLoading;
  float timeLoading = 5;
  engine::Ref<PopupGDPR> popupGDPR;
  sdk::AppOpenAdManager* appOpenAdManager = nullptr;
  std::string firstScene = "LobbyScene";
  engine::Ref<engine::Slider> loadingBar;

  void Init() override;
  void SetProgressUI(float progress);
  void LoadAppOpen();
  engine::Routine Load();

 protected:
  void Awake() override;
  void Start() override;
};

// The splash: kept across scenes, it draws nothing itself.
class SplashPanel : public sdk::AbstractPanel {
  ENGINE_COMPONENT(game::SplashPanel)

  engine::Ref<engine::Slider> slider;

 protected:
  void Start() override;
};

}  // namespace game
