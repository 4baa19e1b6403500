/*
 * Runs start-up as a chain: Awake fetches the app-open ad manager, Start calls Init or leaves that
 * to the consent popup, and Init starts the Load routine that drives the bar and the scene switch.
 * Awake has to come first, because both LoadAppOpen and Load use the pointer it sets.
 */
#include "game/loading/LoadingManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/HouseAdNetwork.h"
#include "services/firebase/FirebaseService.h"

namespace game {
namespace {

// The app-state notice outlives the loading screen, so its handler holds
// nothing of it.
void OnAppStateChanged(sdk::AppState state) {
  engine::Log::Info("App State is " + std::string(sdk::ToString(state)));
  if (state == sdk::AppState::Foreground) sdk::AppOpenAdManager::Instance().ShowAdIfAvailable();
}

}  // namespace

void LoadingManager::Awake() {
  appOpenAdManager = &sdk::AppOpenAdManager::Instance();
  services::FirebaseService::Instance();
}

void LoadingManager::Start() {
  if (engine::Prefs::GetInt(SHOW_GDPR_KEY, 0) == 1) {
    Init();
  } else {
    engine::Prefs::SetInt(SHOW_GDPR_KEY, 1);
    popupGDPR->gameObject().SetActive(true);
    popupGDPR->SetUp();
  }
  sdk::HouseAdNetwork::Get().AppStateChanged() += OnAppStateChanged;
}

void LoadingManager::Init() {
  engine::Log::Info("LOADING-----");
  LoadAppOpen();
  sdk::AdManager* ads = sdk::AdManager::Instance();
  if (!ads) throw std::logic_error("the loading screen needs the ad manager's object");
  ads->Init();
  StartRoutine(Load());
}

void LoadingManager::SetProgressUI(float progress) {
  if (loadingBar) loadingBar->SetValue(std::clamp(progress, 0.f, 1.f));
}

void LoadingManager::LoadAppOpen() {
  sdk::AppOpenAdManager* manager = appOpenAdManager;
  // Captures the manager's pointer instead of this, so the callback does not depend on the loading
  // screen still existing.
  sdk::HouseAdNetwork::Get().InitAppOpen([manager] { manager->LoadAd(); });
}

engine::Routine LoadingManager::Load() {
  co_await engine::WaitForSeconds(0.5);
  float progress = 0;
  SetProgressUI(progress);
  const auto load = engine::SceneManager::LoadSceneAsync(firstScene);
  // Holds the lobby back while it loads, until the bar has reached 90 %.
  load->allowSceneActivation = false;

  constexpr float kTimedPhase = 5;
  for (float t = kTimedPhase - engine::Time::deltaTime(); t >= 0; t -= engine::Time::deltaTime()) {
    // With t at 2.5 of 5 seconds this gives (1 - 0.5) * 0.7 = 0.35; as t nears 0 it approaches
    // 0.7.
    progress = std::clamp((1 - t / kTimedPhase) * 0.7f, 0.f, 1.f);
    SetProgressUI(progress);
    co_await engine::NextFrame();
  }
  appOpenAdManager->ShowAdIfAvailable();

  while (!load->isDone) {
    // Rises by at most 1 per second, so going from 0.7 to 0.9 takes at least about 0.2 s even if
    // the scene is ready.
    progress = engine::math::MoveTowards(progress, load->progress, engine::Time::deltaTime());
    SetProgressUI(progress);
    if (progress >= 0.9f) {
      // This block repeats each frame until the load is done, so the check stops further offers
      // once an ad has been shown.
      if (!appOpenAdManager->IsShowed()) appOpenAdManager->ShowAdIfAvailable();
      SetProgressUI(1);
      load->allowSceneActivation = true;
    }
    co_await engine::NextFrame();
  }
}

void SplashPanel::Start() { engine::DontDestroyOnLoad(gameObject()); }

}  // namespace game
