// "LoadingScene": the title art, the progress bar, the splash, the ad manager's
// object with its mediation child, the consent popup (hidden until the first
// launch asks for it) and the house ads' overlay, which stays for the run.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/loading/LoadingManager.h"
#include "game/scenes/SceneBuilders.h"
#include "game/ui/UIBuilder.h"
#include "game/utils/TextHelper.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/IronSourceManager.h"
#include "sdk/adsui/HouseAdOverlay.h"

namespace game {
namespace {

using namespace ui;

constexpr glm::vec4 kNight{0.12f, 0.1f, 0.18f, 1};
constexpr glm::vec4 kGrass{0.36f, 0.74f, 0.32f, 1};
constexpr glm::vec4 kCream{1, 0.95f, 0.84f, 1};

// An eye looking to the side by the pupil's offset.
void Eye(std::string name, engine::Transform* parent, glm::vec2 center, float size, glm::vec2 look) {
  engine::Image& white = Decor(std::move(name), parent, At(center, {size, size}), "Circle");
  Decor("Pupil", &white.transform(), At(look * size * 0.22f, {size * 0.5f, size * 0.5f}), "Circle", colors::kInk);
}

// The title art: a little house with someone hiding in its dark doorway and
// a runner peeking round its corner. Returns the house.
engine::Image& TitleArt(engine::Transform* parent) {
  engine::Transform* art = &engine::RectTransform::Create("TitleArt", parent, At({0, 40}, {640, 640})).transform();
  Decor("Glow", art, At({0, 0}, {1100, 1100}), "Glow", {1, 1, 1, 0.45f});
  Decor("Rays", art, At({0, -20}, {1300, 1300}), "Rays", {1, 1, 1, 0.3f});
  Decor("Ground", art, At({0, 250}, {820, 80}), "RoundedRect", kGrass);
  engine::Image& peeker = Decor("Peeker", art, At({200, 60}, {180, 180}), "Circle", colors::kOrange);
  Eye("LeftEye", &peeker.transform(), {14, -16}, 46, {-1, 0.3f});
  Eye("RightEye", &peeker.transform(), {58, -16}, 46, {-1, 0.3f});
  Decor("Doorway", art, At({0, 165}, {96, 170}), "RoundedRect", kNight);
  engine::Image& house = Decor("ImgLoading", art, At({0, 0}, {640, 640}), "House", kCream);
  for (float y : {118.f, 150.f}) Decor("Finger", art, At({182, y}, {42, 34}), "Circle", colors::kOrange);
  Decor("HiderLeftEye", art, At({-18, 138}, {22, 22}), "Circle", colors::kYellow);
  Decor("HiderRightEye", art, At({18, 138}, {22, 22}), "Circle", colors::kYellow);
  return house;
}

// "Hideaway" in bold with a drop shadow, tilted a little, between two stars.
void Title(engine::Transform* parent) {
  engine::RectTransform& title = engine::RectTransform::Create("Title", parent, At({0, -560}, {1000, 240}));
  title.transform().SetLocalEulerAngles({0, 0, 4});
  Label("Shadow", &title.transform(), At({8, 12}, {1000, 240}), "Hideaway", 165, {0, 0, 0, 0.3f});
  Label("Text", &title.transform(), At({0, 0}, {1000, 240}), "Hideaway", 165, colors::kYellow);
  Decor("LeftStar", &title.transform(), At({-400, -120}, {100, 100}), "Star");
  Decor("RightStar", &title.transform(), At({420, 110}, {76, 76}), "Star");
  Label("Tagline", parent, At({0, -400}, {900, 70}), "Hide in plain sight!", 52, colors::kWhite);
}

// The progress bar with the percentage above it.
engine::Slider& LoadingBar(engine::Transform* parent) {
  engine::Text& label = Label("LoadingText", parent, At({0, 560}, {800, 80}), "Loading... 0%", 48, colors::kWhite);
  engine::Slider& bar = Slider("LoadingBar", parent, At({0, 660}, {760, 48}), 0, 1, 0);
  bar.SetInteractable(false);
  bar.transform().Find("Handle")->gameObject().SetActive(false);  // a progress bar, not a control
  engine::Ref<engine::Text> text(label);
  bar.onValueChanged += [text](float value) {
    if (text) text->SetText("Loading... " + std::to_string(static_cast<int>(std::lround(value * 100))) + "%");
  };
  return bar;
}

// What the house ads advertise: the game's own skins and rooms, a runner
// skin, a room and a hunter skin in turn.
std::vector<sdk::HouseAdCreative> HouseAdCreatives(const GameContent& content) {
  const auto spaced = [](const std::string& name) { return TextHelper::AddSpacesToSentence(name, false); };
  std::vector<std::vector<sdk::HouseAdCreative>> kinds(3);
  for (const auto& [key, settings] : content.resources.RunnerSkinSettings)
    kinds[0].push_back({settings->skin.avatar, "Hide as the " + spaced(settings->skin.name) + "!",
                        "A new runner is waiting in the shop"});
  for (const auto& [key, settings] : content.resources.AllRoomSettings)
    kinds[1].push_back(
        {settings->room.avatar, "Hide in the " + spaced(settings->room.name) + "!", "A new room full of hiding spots"});
  for (const auto& [key, settings] : content.resources.HunterSkinSettings)
    kinds[2].push_back(
        {settings->skin.avatar, "Hunt as the " + spaced(settings->skin.name) + "!", "Seek them all as a new hunter"});
  std::vector<sdk::HouseAdCreative> creatives;
  for (std::size_t i = 0; creatives.size() < kinds[0].size() + kinds[1].size() + kinds[2].size(); ++i)
    for (const auto& kind : kinds)
      if (i < kind.size()) creatives.push_back(kind[i]);
  return creatives;
}

}  // namespace

void BuildLoadingScene(GameContent& content) {
  engine::RectTransform& canvas = CanvasRoot("LoadingCanvas", 0);
  Image("Background", &canvas.transform(), Fill(), "", colors::kBlue);
  engine::Image& loadingImage = TitleArt(&canvas.transform());
  Title(&canvas.transform());
  engine::Slider& bar = LoadingBar(&canvas.transform());

  auto& adManager = engine::GameObject::Create("AdManager");
  adManager.SetActive(false);
  engine::GameObject::Create("IronSourceManager", &adManager.transform()).AddComponent<sdk::IronSourceManager>();
  adManager.AddComponent<sdk::AdManager>();
  adManager.SetActive(true);
  sdk::HouseAdOverlay::Build(HouseAdCreatives(content));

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
  popup.btnAgree->SetRole(engine::ButtonRole::Primary);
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
