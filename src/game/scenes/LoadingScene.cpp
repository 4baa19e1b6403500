// "LoadingScene": the title, the progress bar, the splash, the ad manager's
// object with its mediation child, and the consent popup (hidden until the
// first launch asks for it).
#include "engine/core/GameObject.h"
#include "game/loading/LoadingManager.h"
#include "game/scenes/SceneBuilders.h"
#include "game/ui/UIBuilder.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/IronSourceManager.h"

namespace game {

void BuildLoadingScene(GameContent&) {
  using namespace ui;
  engine::RectTransform& canvas = CanvasRoot("LoadingCanvas", 0);
  Image("Background", &canvas.transform(), Fill(), "", colors::kBlue);
  Label("Title", &canvas.transform(), At({0, -260}, {900, 220}), "Hideaway", 150, colors::kWhite);
  engine::Image& loadingImage = Image("ImgLoading", &canvas.transform(), At({0, 120}, {360, 360}), "HidingProp");
  Label("LoadingText", &canvas.transform(), At({0, 560}, {800, 80}), "Loading...", 48, colors::kWhite);
  engine::Slider& bar = Slider("LoadingBar", &canvas.transform(), At({0, 660}, {760, 44}), 0, 1, 0);
  bar.SetInteractable(false);

  auto& adManager = engine::GameObject::Create("AdManager");
  adManager.SetActive(false);
  engine::GameObject::Create("IronSourceManager", &adManager.transform()).AddComponent<sdk::IronSourceManager>();
  adManager.AddComponent<sdk::AdManager>();
  adManager.SetActive(true);

  // The consent popup, above everything on the loading screen.
  engine::RectTransform& popupRoot = CanvasRoot("PopupGDPR", 10);
  Image("Shade", &popupRoot.transform(), Fill(), "", colors::kShade);
  engine::Image& panel = Image("Panel", &popupRoot.transform(), At({0, 0}, {900, 760}), "RoundedPanel", colors::kPanel);
  Label("Title", &panel.transform(), At({0, -280}, {800, 90}), "Your privacy", 64);
  Label("Message", &panel.transform(), At({0, -90}, {780, 260}),
        "We show ads to keep the game free. May our ad partner use your data to show ads that suit you?", 40,
        colors::kInk, false);
  auto& popup = popupRoot.gameObject().AddComponent<PopupGDPR>();
  popup.btnAgree = Button("BtnAgree", &panel.transform(), At({0, 150}, {620, 130}), "I agree", colors::kGreen);
  popup.btnNoAgree = Button("BtnNoAgree", &panel.transform(), At({0, 300}, {620, 110}), "No, thanks", colors::kOrange);
  popupRoot.gameObject().SetActive(false);

  auto& loader = engine::GameObject::Create("LoadingManager");
  loader.SetActive(false);
  auto& manager = loader.AddComponent<LoadingManager>();
  manager.imgLoading = loadingImage;
  manager.popupGDPR = popup;
  manager.loadingBar = bar;
  loader.SetActive(true);

  engine::GameObject::Create("SplashPanel").AddComponent<SplashPanel>().slider = bar;
}

}  // namespace game
