/*
 * Builds the lobby's widget tree in code. BuildLobbyHomeUI creates the canvas, then the home,
 * next-room, settings and how-to-play panels as its children, in that order, so a later overlay
 * lies over an earlier one. Each builder stores its widgets in the fields of the component that
 * drives them and connects the clicks that need no handler there. Those click handlers hold
 * engine::Ref handles or look the scene up again, and test the result before use. Positions are
 * offsets from an anchor, with y growing downward.
 */
#include "game/lobby/LobbyHomeUI.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "game/manager/GameManager.h"
#include "game/rewards/CoinText.h"
#include "game/shop/ShopUI.h"
#include "game/ui/UIBuilder.h"

namespace game {

using namespace ui;

namespace {

constexpr int kLobbySortOrder = 10;
// Set once the player has closed the how-to-play card of their first lobby.
constexpr std::string_view kHowToPlaySeenKey = "IsHowToPlaySeen";
constexpr glm::vec4 kMuted{0.62f, 0.6f, 0.58f, 1};

// A round button carrying a white icon.
engine::Button& IconButton(std::string name, engine::Transform* parent, const engine::RectLayout& layout,
                           std::string icon, glm::vec4 color) {
  engine::Button& button = Button(std::move(name), parent, layout, "", color, "Button");
  // The icon's margin follows the button's width, so it keeps its proportions: 120 wide gives 24,
  // 110 wide gives 22.
  Decor("Icon", &button.transform(), Fill(layout.sizeDelta.x * 0.2f), std::move(icon));
  return button;
}

// A modal card over a shade that takes every touch; the card is the returned rect.
engine::RectTransform& Modal(engine::RectTransform& overlay, glm::vec2 cardSize, std::string title) {
  // The shade is created before the card, so it lies behind it. Negative y is upward from the
  // centre: on a card 940 high the title sits at -470 + 90 = -380, which is 90 below the top edge.
  Image("Shade", &overlay.transform(), Fill(), "", colors::kShade);
  engine::Image& card = Image("Card", &overlay.transform(), At({0, 0}, cardSize), "Panel", colors::kPanel);
  Label("Title", &card.transform(), At({0, -cardSize.y / 2 + 90}, {cardSize.x - 200, 90}), std::move(title), 72);
  return *card.rectTransform();
}

// Besides the panel it returns, this sets process to the progress component it adds to the bar;
// BuildRoomRewardPanel needs that component for its change-map button.
LobbyHomePanel& BuildHomePanel(engine::Transform& root, const GameContent& content, PlayerPreview& preview,
                               RoomRewardProcess*& process) {
  engine::RectTransform& rect = engine::RectTransform::Create("LobbyHomePanel", &root, Fill());
  engine::Transform* panel = &rect.transform();
  auto& home = rect.gameObject().AddComponent<LobbyHomePanel>();

  // First: the preview's touch area lies under the tabs and the top bar.
  ShopUI shop = BuildShopUI(*panel, content, preview);
  home.scrollViewRunner = shop.runner.scrollView;
  home.scrollViewHunter = shop.hunter.scrollView;
  home.backgroundViewRunner = shop.runner.background.transform();
  home.backgroundViewHunter = shop.hunter.background.transform();

  // Progress toward the next room, with the active room's picture opening the next-room panel.
  // The coins, as every screen shows them.
  engine::Image& counter =
      Decor("CoinCounter", panel, At({215, 80}, {380, 96}, {0, 0}), "RoundedPanel", glm::vec4(0, 0, 0, 0.45f));
  Decor("CoinIcon", &counter.transform(), At({-140, 0}, {100, 100}), "Coin");
  // Wide enough for seven digits.
  Label("CoinText", &counter.transform(), At({45, 0}, {270, 80}), "0", 52, colors::kWhite)
      .gameObject()
      .AddComponent<CoinText>();

  engine::Image& bar = Image("RoomRewardProcess", panel, At({0, 230}, {660, 140}, {0.5f, 0}), "Panel", colors::kPanel);
  // The bar and its slider are for display only. Neither takes touches, which leaves the reward
  // button as the one part of the bar that reacts.
  bar.SetRaycastTarget(false);
  Label("Caption", &bar.transform(), At({-70, -38}, {440, 50}), "NEXT ROOM", 38);
  // The range is 0 to 4 win points, starting from 0 until the progress component sets the real
  // balance.
  engine::Slider& slider = Slider("WinPointSlider", &bar.transform(), At({-70, 24}, {440, 36}), 0, 4, 0);
  slider.SetInteractable(false);
  slider.GetComponent<engine::Image>()->SetRaycastTarget(false);
  engine::Button& showReward =
      Button("ShowRoomRewardButton", &bar.transform(), At({240, 0}, {130, 130}), "", colors::kOrange, "Button");
  engine::Image& picture = Decor("RewardProcess", &showReward.transform(), Fill(10), "");
  auto& rewardProcess = bar.gameObject().AddComponent<RoomRewardProcess>();
  rewardProcess.winPointSlider = slider;
  rewardProcess.rewardProcess = picture;
  process = &rewardProcess;
  home._showRoomRewardButton = showReward;

  home._settingsButton = IconButton("SettingsButton", panel, At({-90, 85}, {120, 120}, {1, 0}), "Gear", colors::kBlue);

  // The carousel tabs; the hunter tab's glow pulses until it is first chosen.
  engine::Image& glow =
      Decor("BackgroundSelectHunterButton", panel, At({150, 380}, {300, 130}, {0.5f, 0}), "Glow", colors::kYellow);
  // The glow shares the hunter tab's centre and is created first, so it lies behind. At 300 x 130
  // against 270 x 100, a rim of 15 units shows on each side.
  home._backgroundSelectHunterButton = glow.gameObject();
  home._selectRunnerButton =
      Button("SelectRunnerButton", panel, At({-150, 380}, {270, 100}, {0.5f, 0}), "RUNNERS", colors::kGreen);
  home._selectHunterButton =
      Button("SelectHunterButton", panel, At({150, 380}, {270, 100}, {0.5f, 0}), "HUNTERS", colors::kRed);

  // The modes, at the thumb.
  constexpr float kModesY = -(kBannerHeight + 110);
  // The {0.5, 1} anchor is the middle of the bottom edge, so kModesY is negative to go up. The
  // row's centre is 110 above the banner height; a button 170 high therefore ends 25 above it. The
  // light is made before the play button so that it shines from behind.
  home.backLightTutorial =
      Hidden(Decor("BackLightTutorial", panel, At({0, kModesY}, {720, 300}, {0.5f, 1}), "Glow", colors::kYellow));
  home._playRunnerModeButton =
      Button("PlayRunnerModeButton", panel, At({0, kModesY}, {560, 170}, {0.5f, 1}), "PLAY", colors::kGreen);
  home._playRunnerModeButton->SetRole(engine::ButtonRole::Primary);
  // The side buttons sit 410 from the middle. The play button reaches 280 and a side button begins
  // at 410 - 85 = 325, leaving a gap of 45, and it ends at 495, 45 short of the edge of the 1080
  // canvas.
  home._playHunterModeButton = Button("PlayHunterModeButton", panel, At({-410, kModesY}, {170, 170}, {0.5f, 1}), "",
                                      colors::kWhite, "HunterMode");
  Label("Caption", &home._playHunterModeButton->transform(), At({0, 110}, {240, 50}), "HUNTER", 34, colors::kInk);
  // LobbyHomePanel::Start picks one of these two sprites, replacing the one the button is created
  // with below.
  home._adsColorButton = "ColorModeAds";
  home._nonAdsColorButton = "ColorMode";
  home._playColorRunnerModeButton = Button("PlayColorRunnerModeButton", panel,
                                           At({410, kModesY}, {170, 170}, {0.5f, 1}), "", colors::kWhite, "ColorMode");
  Label("Caption", &home._playColorRunnerModeButton->transform(), At({0, 110}, {240, 50}), "COLOURS", 34, colors::kInk);
  // Created last so that the hand draws over the play button, whose lower right part it overlaps.
  home.handTutorial = Hidden(Decor("HandTutorial", panel, At({150, kModesY + 80}, {150, 150}, {0.5f, 1}), "Hand"));
  return home;
}

// The change-map button acts on the home panel's progress component, so the home panel has to be
// built before this one.
RoomRewardPanel& BuildRoomRewardPanel(engine::Transform& root, RoomRewardProcess& process) {
  engine::RectTransform& overlay = engine::RectTransform::Create("RoomRewardPanel", &root, Fill());
  engine::RectTransform& card = Modal(overlay, {860, 940}, "NEXT ROOM");
  auto& panel = overlay.gameObject().AddComponent<RoomRewardPanel>();
  overlay.gameObject().AddComponent<ClaimRewardPanel>();
  engine::Image& frame = Decor("Frame", &card.transform(), At({0, -70}, {720, 420}), "RoundedRect", colors::kInk);
  panel.nextRoomImage = Decor("NextRoomImage", &frame.transform(), Fill(10), "");
  panel.nextRoomName = Label("NextRoomName", &card.transform(), At({0, 200}, {720, 90}), "", 64, colors::kOrange);

  engine::GameObject* object = &overlay.gameObject();
  engine::Button& changeMap =
      Button("ChangeMapButton", &card.transform(), At({0, 350}, {560, 150}), "PLAY IT NOW", colors::kGreen);
  changeMap.SetRole(engine::ButtonRole::Primary);
  // The two handles are tested separately: the overlay still closes if the progress component is
  // gone. The room change is asked for first, then the overlay is hidden.
  changeMap.onClick +=
      [process = engine::Ref<RoomRewardProcess>(process), panel = engine::Ref<engine::GameObject>(object)] {
        if (process) process->OnChangeMapButtonClick();
        if (panel) panel->SetActive(false);
      };
  engine::Button& close =
      IconButton("CloseButton", &card.transform(), At({370, -410}, {110, 110}), "Cross", colors::kRed);
  close.SetRole(engine::ButtonRole::Back);
  close.onClick += [panel = engine::Ref<engine::GameObject>(object)] {
    if (panel) panel->SetActive(false);
  };
  // Each later activation runs RoomRewardPanel::OnEnable, which fills in the picture and the name,
  // so no room has to be known here.
  overlay.gameObject().SetActive(false);
  return panel;
}

// A toggle showing "ON" over "OFF": the settings panel shows the "ON" image while the sound plays.
engine::Button& MuteToggle(std::string name, engine::Transform* parent, const engine::RectLayout& layout,
                           const std::string& channel, engine::Ref<engine::GameObject>& onImage,
                           engine::Ref<engine::GameObject>& offImage) {
  // The button itself is fully transparent and only takes the press; the two faces give it its
  // look. OFF is created first and stays in place, so hiding ON is enough to reveal it. Mind the
  // object names: the face reading ON is the "Mute" image and the one reading OFF is the "Unmute"
  // image.
  engine::Button& button = Button(std::move(name), parent, layout, "", glm::vec4(0, 0, 0, 0), "");
  engine::Image& off = Decor("Unmute" + channel + "Image", &button.transform(), Fill(), "Button", kMuted);
  Label("Text", &off.transform(), Fill(8), "OFF", 44, colors::kWhite);
  engine::Image& on = Decor("Mute" + channel + "Image", &button.transform(), Fill(), "Button", colors::kGreen);
  Label("Text", &on.transform(), Fill(8), "ON", 44, colors::kWhite);
  offImage = off.gameObject();
  onImage = on.gameObject();
  return button;
}

SettingsPanel& BuildSettingsPanel(engine::Transform& root) {
  engine::RectTransform& overlay = engine::RectTransform::Create("SettingsPanel", &root, Fill());
  overlay.gameObject().SetActive(false);  // the panel reads the mixer when first shown
  engine::RectTransform& card = Modal(overlay, {860, 800}, "SETTINGS");
  // Because the overlay is already inactive, Awake waits for the first showing, when the fields
  // below have been filled. Were it to run here, it would find unset references and connect no
  // listeners, leaving the sliders and toggles dead.
  auto& settings = overlay.gameObject().AddComponent<SettingsPanel>();

  // Builds one channel: caption and toggle at y, the slider 120 below. Sound at -170 puts its
  // slider at -50, and music at 90 puts its slider at 210. The sliders start at the maximum and
  // take the real volumes in SettingsPanel::Awake.
  const auto row = [&](const std::string& channel, const char* caption, float y, engine::Ref<engine::Button>& toggle,
                       engine::Ref<engine::Slider>& slider, engine::Ref<engine::GameObject>& onImage,
                       engine::Ref<engine::GameObject>& offImage) {
    Label(channel + "Label", &card.transform(), At({-200, y}, {340, 80}), caption, 56);
    toggle = MuteToggle(channel + "Button", &card.transform(), At({250, y}, {200, 100}), channel, onImage, offImage);
    slider = Slider(channel + "Slider", &card.transform(), At({0, y + 120}, {680, 44}), SettingsPanel::MIN_VOLUMN,
                    SettingsPanel::MAX_VOLUMN, SettingsPanel::MAX_VOLUMN);
  };
  row("Sound", "SOUND", -170, settings._soundButton, settings._soundSlider, settings._muteSoundImage,
      settings._unmuteSoundImage);
  row("Music", "MUSIC", 90, settings._musicButton, settings._musicSlider, settings._muteMusicImage,
      settings._unmuteMusicImage);

  // Colour mode: a symbol for each colour on the fields and the hints.
  Label("ColorSymbolsLabel", &card.transform(), At({-200, 300}, {400, 80}), "COLOUR SYMBOLS", 48);
  // MuteToggle has to hand back both faces, but the panel switches only the ON face, so this
  // handle is dropped.
  engine::Ref<engine::GameObject> symbolsOff;
  settings._colorSymbolsButton = MuteToggle("ColorSymbolsButton", &card.transform(), At({250, 300}, {200, 100}),
                                            "ColorSymbols", settings._colorSymbolsOnImage, symbolsOff);
  settings._exitButton =
      IconButton("ExitButton", &card.transform(), At({370, -340}, {110, 110}), "Cross", colors::kRed);
  settings._exitButton->SetRole(engine::ButtonRole::Back);
  // Closing goes through the lobby scene object, looked up at the time of the click; with no such
  // scene the press does nothing.
  settings._exitButton->onClick += [] {
    if (auto* scene = GameManager::Instance().LobbyHomeUIScene()) scene->HideSettingsPanel();
  };
  return settings;
}

// The rules in four lines, over the lobby on the first visit and from the
// settings panel whenever asked for.
engine::GameObject& BuildHowToPlayPanel(engine::Transform& root) {
  engine::RectTransform& overlay = engine::RectTransform::Create("HowToPlayPanel", &root, Fill());
  engine::RectTransform& card = Modal(overlay, {900, 1000}, "HOW TO PLAY");
  const char* lines[] = {
      "When the countdown ends, run into the room.",
      "Hide as a prop that fits the place: a mouse on the desk, a teapot on the tea table.",
      "Press HIDE before the clock runs out.",
      "The hunter visits up to four hiders, the worst hidden first. Stay unfound to win!",
  };
  // The four lines are centred at -270, -120, 30 and 180. The last ends at 180 + 70 = 250, clear
  // of the button, whose top is at 380 - 65 = 315. A fifth line would need the loop count and this
  // spacing changed.
  float y = -270;
  for (int i = 0; i < 4; ++i, y += 150)
    Label("Line" + std::to_string(i), &card.transform(), At({0, y}, {780, 140}), lines[i], 44, colors::kInk, false);
  engine::Button& close = Button("GotItButton", &card.transform(), At({0, 380}, {420, 130}), "GOT IT", colors::kGreen);
  close.SetRole(engine::ButtonRole::Primary);
  close.onClick += [panel = engine::Ref<engine::GameObject>(overlay.gameObject())] {
    // Closing the card from the settings route writes the same 1 again, which changes nothing.
    engine::Prefs::SetInt(kHowToPlaySeenKey, 1);
    if (panel) panel->SetActive(false);
  };
  // A missing key reads as 0, so the card starts visible and comes back in each new lobby until it
  // has been closed with the button.
  overlay.gameObject().SetActive(engine::Prefs::GetInt(kHowToPlaySeenKey, 0) != 1);
  return overlay.gameObject();
}

}  // namespace

// The order of the steps matters: BuildHomePanel sets process, which is dereferenced on the next
// line, and the panels that refer to one another are linked once both exist.
LobbyHomeUI BuildLobbyHomeUI(const GameContent& content, PlayerPreview& preview) {
  engine::RectTransform& root = CanvasRoot("LobbyHomeUIScene", kLobbySortOrder);
  RoomRewardProcess* process = nullptr;
  LobbyHomePanel& home = BuildHomePanel(root.transform(), content, preview, process);
  RoomRewardPanel& roomReward = BuildRoomRewardPanel(root.transform(), *process);
  // The home panel was built before this overlay existed, so its reference is filled in now; it is
  // first used when the reward button is pressed.
  home._roomRewardPanel = roomReward.gameObject();
  SettingsPanel& settings = BuildSettingsPanel(root.transform());
  engine::GameObject& howToPlay = BuildHowToPlayPanel(root.transform());
  // Added here because its click needs the how-to-play panel, which is built after the settings.
  // The card is found by the name Modal gives it, so renaming "Card" there would break this
  // lookup.
  engine::Button& again = Button("HowToPlayButton", settings.transform().Find("Card"), At({0, 320}, {440, 110}),
                                 "HOW TO PLAY", colors::kBlue);
  again.onClick += [panel = engine::Ref<engine::GameObject>(howToPlay)] {
    // The settings are hidden first, so that the rules appear over the lobby alone.
    if (auto* scene = GameManager::Instance().LobbyHomeUIScene()) scene->HideSettingsPanel();
    if (panel) panel->SetActive(true);
  };
  // The result holds plain references into the widget tree and owns nothing; use them only while
  // those objects exist.
  return {root, home, *process, roomReward, settings};
}

}  // namespace game
