/*
 * Builds the win and lose screens in code: one template per outcome lays out the widgets and
 * stores references to them in the panel component it is instantiated with. The public functions
 * choose that component and size the result list from the mode's round table. Each root is
 * switched off before its component is added, so the references are bound while the panel is
 * inactive. Child order matters throughout, because result rows, badges and card backgrounds are
 * looked up by index.
 */
#include "game/rewards/RewardPanelsUI.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "game/rewards/ClaimRewardEffect.h"
#include "game/rewards/CoinCollectEffect.h"
#include "game/rewards/CoinText.h"
#include "game/rewards/NeedleAnimation.h"
#include "game/ui/UIBuilder.h"

namespace game {

using namespace ui;

namespace {

constexpr glm::vec2 kTop{0.5f, 0};
constexpr glm::vec2 kBottom{0.5f, 1};
constexpr float kRowSpacing = 74;

// Decoration: drawn, but the touches go through to what lies below.
engine::Transform& Group(std::string name, engine::Transform* parent, const engine::RectLayout& layout) {
  return engine::RectTransform::Create(std::move(name), parent, layout).transform();
}

// The screen's headline on a ribbon, between two stars.
void Title(engine::Transform& panel, std::string text, glm::vec4 color) {
  engine::Image& ribbon = Decor("Title", &panel, At({0, 230}, {720, 150}, kTop), "RoundedPanel", color);
  Label("Text", &ribbon.transform(), Fill(8), std::move(text), 104, colors::kWhite);
  Decor("StarLeft", &ribbon.transform(), At({-380, 0}, {130, 130}), "Star");
  Decor("StarRight", &ribbon.transform(), At({380, 0}, {130, 130}), "Star");
}

// The coin balance at the top right: returns the coin icon, where the coins fly.
engine::Transform& CoinCounter(engine::Transform& panel, engine::Ref<engine::Text>& coinText) {
  // Anchored to the top right corner, so x is negative: -215 with a width of 380 leaves 25 units
  // between the pill and the screen edge.
  engine::Image& counter =
      Decor("CoinCounter", &panel, At({-215, 72}, {380, 96}, {1, 0}), "RoundedPanel", glm::vec4(0, 0, 0, 0.45f));
  engine::Image& icon = Decor("CoinIcon", &counter.transform(), At({-140, 0}, {100, 100}), "Coin");
  // Wide enough for seven digits.
  engine::Text& text = Label("CoinText", &counter.transform(), At({45, 0}, {270, 80}), "0", 52, colors::kWhite);
  text.gameObject().AddComponent<CoinText>();
  coinText = text;
  return icon.transform();
}

// A pill with an icon and a word: how a result row shows found or safe.
void ResultBadge(std::string name, engine::Transform* icons, std::string sprite, std::string word, glm::vec4 color) {
  // The badge fills the shared icon holder, so a row's two badges lie on top of each other and
  // just one of them should be active at a time.
  engine::Image& badge = Decor(std::move(name), icons, Fill(), "RoundedPanel", color);
  Decor("Icon", &badge.transform(), At({-72, 0}, {46, 46}), std::move(sprite));
  Label("Text", &badge.transform(), At({22, 0}, {150, 48}), std::move(word), 32, colors::kWhite);
}

// The runners' results: the player's row (found on the lose panel; none on
// the hunter's panel), then one row per bot, each a bright bar (a row a round
// does not fill is hidden with its bar).
enum class ResultsOf { Runners, HunterCatch };

engine::Transform& RunnerResults(engine::Transform& panel, int botRows, bool playerFound,
                                 ResultsOf kind = ResultsOf::Runners) {
  engine::Transform& results = Group("RunnerResults", &panel, At({0, 345}, {820, 0}, kTop));
  // Without a player row the bots still start at Bot1 but move up one slot: Bot1 is centred at 74
  // * 0.5 = 37 on the hunter's panel and at 74 * 1.5 = 111 under the player's row.
  const int first = kind == ResultsOf::HunterCatch ? 1 : 0;
  for (int r = first; r <= botRows; ++r) {
    const bool player = r == 0;
    const float y = kRowSpacing * (static_cast<float>(r - first) + 0.5f);
    engine::Image& row =
        Decor(player ? "Player" : "Bot" + std::to_string(r), &results, At({0, y}, {820, kRowSpacing - 10}, kTop),
              "RoundedPanel", player ? glm::vec4(1, 0.93f, 0.7f, 1) : colors::kPanel);
    // Icons must be created before Name: SetResultRow takes child 0 as the badges and child 1 as
    // the name.
    engine::Transform& icons = Group("Icons", &row.transform(), At({-126, 0}, {220, 52}, {1, 0.5f}));
    // Both branches put the found badge first, as SetResultRow shows child 0 when found is true.
    // Colour and symbol swap because a found runner is a success for the hunter.
    if (kind == ResultsOf::HunterCatch) {
      ResultBadge("CaughtIcon", &icons, "Check", "CAUGHT", colors::kGreen);
      ResultBadge("SafeIcon", &icons, "Cross", "SAFE", colors::kRed);
    } else {
      ResultBadge("FoundIcon", &icons, "Cross", "FOUND", colors::kRed);
      ResultBadge("SafeIcon", &icons, "Check", "SAFE", colors::kGreen);
    }
    engine::Text& name = Label("Name", &row.transform(), At({-130, 0}, {500, 56}), player ? "YOU" : "", 44);
    name.SetAlignment(engine::TextAlignment::Left);
    // The fill functions skip row 0, so the player's badge is settled here: playerFound hides SAFE
    // at index 1, otherwise FOUND at index 0 is hidden.
    if (player) icons.GetChild(playerFound ? 1 : 0).gameObject().SetActive(false);
  }
  return results;
}

// The bar of win points toward the next room, with the room's progress
// picture at its end.
void WinPointProgress(engine::Transform& card, float y, engine::Ref<engine::Slider>& slider,
                      engine::Ref<engine::Image>& picture) {
  // Caption, bar and picture are all placed from y, so a caller moves them together; y = -300 puts
  // the caption at -356 and the picture frame across -395 to -205.
  Label("NextRoom", &card, At({-100, y - 56}, {560, 46}), "NEXT ROOM", 36, colors::kInk);
  slider = Slider("WinPointSlider", &card, At({-80, y}, {680, 44}), 0, AbstractWinPanel::WINPOINT_MAX, 0);
  // The bar only displays progress, so the player must not be able to drag it.
  slider->SetInteractable(false);
  engine::Image& frame = Decor("RoomFrame", &card, At({370, y}, {190, 190}), "Circle", colors::kOrange);
  picture = Decor("RewardProcessImage", &frame.transform(), At({0, 0}, {156, 156}), "");
}

// The mark of a button that plays a rewarded video.
void AdMark(engine::Transform& button, glm::vec2 at) {
  // Made with Decor so that a tap on the badge still reaches the button under it.
  engine::Image& mark = Decor("AdIcon", &button, At(at, {84, 84}), "Circle", colors::kRed);
  Decor("Play", &mark.transform(), At({4, 0}, {56, 56}), "Play");
}

// A button showing a coin amount in its "Text", with a caption above it.
engine::Button& RewardButton(std::string name, engine::Transform* parent, glm::vec2 center, std::string caption,
                             glm::vec4 color) {
  engine::Button& button = Button(std::move(name), parent, At(center, {430, 180}), "", color, "RoundedButton");
  Label("Caption", &button.transform(), At({0, -46}, {400, 46}), std::move(caption), 36, colors::kWhite);
  Label("Text", &button.transform(), At({-36, 24}, {280, 90}), "0", 76, colors::kWhite);
  Decor("CoinIcon", &button.transform(), At({132, 24}, {84, 84}), "Coin");
  return button;
}

// The half dial the needle sweeps, left to right: sectors of 40, 40, 20, 40
// and 40 degrees, each showing its multiplier. Returns the needle, pointing
// at the left end.
engine::Transform& RewardNeedle(engine::Transform& card, glm::vec2 center, float radius) {
  // The square spans the full circle, but the sectors use just its upper half, so center is the
  // needle's hinge rather than the middle of what is visible.
  engine::Transform& dial = Group("RewardNeedle", &card, At(center, {2 * radius, 2 * radius}));
  // A filled circle shows a clockwise fan from its top; turning it by -s
  // starts the fan s degrees clockwise from the top.
  const auto fan = [&](std::string name, float radiusOf, float from, float degrees, glm::vec4 color) {
    engine::Image& image = Decor(std::move(name), &dial, At({0, 0}, {2 * radiusOf, 2 * radiusOf}), "Circle", color);
    image.SetType(engine::ImageType::Filled);
    image.SetFillMethod(engine::FillMethod::Radial360);
    // The sector's share of a full circle: 40 degrees gives 40 / 360, about 0.11, and the
    // 180-degree rim gives 0.5.
    image.SetFillAmount(degrees / 360);
    image.transform().SetLocalEulerAngles({0, 0, -from});
  };
  fan("Rim", radius + 14, -90, 180, colors::kInk);
  // The widths must add up to 180, or the last sector would not end at +90. The boundaries come
  // out at -90, -50, -10, 10, 50 and 90.
  const float widths[5] = {40, 40, 20, 40, 40};
  const char* labels[5] = {"x2", "x3", "x5", "x3", "x2"};
  const glm::vec4 tints[5] = {colors::kBlue, colors::kGreen, colors::kRed, colors::kGreen, colors::kBlue};
  float from = -90;
  for (int i = 0; i < 5; ++i) {
    fan("Sector" + std::to_string(i), radius, from, widths[i], tints[i]);
    // Angles run clockwise from the top while y grows downwards, hence sin for x and -cos for y.
    // Sector 0 has its middle at -70 degrees; with radius 240 its label lands near (-158, -57), up
    // and to the left.
    const float middle = glm::radians(from + widths[i] / 2);
    const glm::vec2 at = 0.7f * radius * glm::vec2(std::sin(middle), -std::cos(middle));
    // The middle sector is only about 58 units wide at the label's distance, so its text is
    // smaller.
    Label("Label" + std::to_string(i), &dial, At(at, {110, 60}), labels[i], i == 2 ? 40 : 48, colors::kWhite);
    from += widths[i];
  }
  // The pivot at the lower end makes the needle turn about the hub instead of its own centre. It
  // is upright until the turn of 90 degrees lays it to the left.
  engine::Image& needle =
      Decor("Needle", &dial,
            {.anchorMin = {0.5f, 0.5f}, .anchorMax = {0.5f, 0.5f}, .pivot = {0.5f, 1}, .sizeDelta = {26, radius + 10}},
            "Needle", colors::kInk);
  needle.transform().SetLocalEulerAngles({0, 0, 90});
  needle.gameObject().AddComponent<NeedleAnimation>();
  // Added after the needle so that the hub covers its hinge end.
  Decor("Hub", &dial, At({0, 0}, {84, 84}), "Circle", colors::kInk);
  Decor("HubCap", &dial, At({0, 0}, {40, 40}), "Circle", colors::kYellow);
  return needle.transform();
}

std::shared_ptr<const engine::Prefab> CoinTemplate() {
  // The function builds a coin whenever an instance is asked for and hands it over inactive, so
  // whoever spawns it has to switch it on.
  return std::make_shared<engine::FunctionPrefab>("Coin", [](engine::Transform* parent) -> engine::GameObject& {
    engine::Image& coin = Decor("Coin", parent, At({0, 0}, {80, 80}), "Coin");
    return Hidden(coin);
  });
}

// Confetti: three bursts of colour that open in front of the main camera.
std::shared_ptr<const engine::Prefab> WinParticleTemplate() {
  return std::make_shared<engine::FunctionPrefab>("WinParticle", [](engine::Transform* parent) -> engine::GameObject& {
    engine::GameObject& root = engine::GameObject::Create("WinParticle", parent);
    root.SetActive(false);
    // The camera is read when the effect is instantiated, not when the panel is built, so the
    // confetti opens where the camera looks by then. Without a MainCamera object the root keeps
    // its initial position.
    if (engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera")) {
      const engine::Transform& eye = camera->transform();
      root.transform().SetPosition(eye.position() + 7.0f * eye.forward() + 1.0f * eye.up());
    }
    const glm::vec4 colours[3] = {colors::kYellow, colors::kRed, colors::kBlue};
    for (int i = 0; i < 3; ++i) {
      auto& burst = engine::GameObject::Create("Burst" + std::to_string(i), &root.transform())
                        .AddComponent<engine::ParticleSystem>();
      burst.main = {.duration = 1.5f,
                    .loop = false,
                    .startLifetime = 1.2f,
                    .startSpeed = 3 + static_cast<float>(i),
                    .startSize = 0.14f,
                    .startColor = colours[i],
                    .maxParticles = 120,
                    .randomSeed = static_cast<std::uint32_t>(17 + i)};
      burst.shape = {.shape = engine::ParticleShape::Sphere, .radius = 0.3f};
      // No steady stream: each system emits 30 particles at once and 20 more after 0.35 seconds,
      // 50 in all and well under maxParticles, so the three together give 150.
      burst.emission = {.rateOverTime = 0, .bursts = {{0, 30}, {0.35f, 20}}};
    }
    return root;
  });
}

// The card that pops when the win points offer a skin or unlock a room.
void BuildClaimRewardPanel(AbstractWinPanel& win, engine::Transform& panel) {
  engine::Image& overlay =
      Image("ClaimRewardPanel", &panel, Fill(), "", glm::vec4(0, 0, 0, 0.7f));  // takes the touches
  win.claimRewardPanel = Hidden(overlay);
  engine::Image& shine =
      Decor("Shine", &overlay.transform(), At({0, -120}, {1500, 1500}), "Rays", glm::vec4(1, 0.9f, 0.5f, 0.9f));
  shine.gameObject().AddComponent<ClaimRewardEffect>();

  engine::Image& card =
      Image("CardPanel", &overlay.transform(), At({0, 0}, {820, 1180}), "RoundedPanel", colors::kPanel);
  engine::Transform& backgrounds = Group("CardBackgrounds", &card.transform(), At({0, -180}, {740, 740}));
  win.cardBackgrounds = backgrounds;
  // In the order of the panel's background indices: runner skin, hunter skin, room.
  const auto background = [&](std::string name, std::string title, glm::vec4 color) {
    engine::Image& image = Decor(std::move(name), &backgrounds, Fill(), "RoundedPanel", color);
    Label("Title", &image.transform(), At({0, 60}, {700, 90}, kTop), std::move(title), 76, colors::kWhite);
  };
  background("RunnerCardBackground", "NEW RUNNER!", colors::kBlue);
  background("HunterCardBackground", "NEW HUNTER!", colors::kRed);
  background("RoomCardBackground", "NEW ROOM!", colors::kGreen);
  win.skinCardPicture = Decor("SkinCardPicture", &card.transform(), At({0, -130}, {540, 540}), "");
  win.roomCardPicture = Decor("RoomCardPicture", &card.transform(), At({0, -140}, {660, 480}), "");
  win.roomNameText = Label("RoomNameText", &card.transform(), At({0, 250}, {740, 90}), "", 64);

  // The two claim buttons share one spot and start hidden, so at most one should be shown for a
  // given card.
  const auto claim = [&](std::string name) -> engine::Button& {
    engine::Button& button =
        Button(std::move(name), &card.transform(), At({0, 390}, {520, 160}), "CLAIM", colors::kGreen, "RoundedButton");
    AdMark(button.transform(), {-200, -50});
    button.SetRole(engine::ButtonRole::Primary);
    Hidden(button);
    return button;
  };
  win.skinClaimButton = claim("SkinClaimButton");
  win.roomClaimButton = claim("RoomClaimButton");
  // The handler holds a Ref and tests it, so a click that arrives after the panel is gone does
  // nothing.
  win.roomClaimButton->onClick += [panel = engine::Ref<AbstractWinPanel>(win)] {
    if (panel) panel->OnClaimButtonClickWithAds();
  };

  engine::Text& noThanks =
      Label("NoThanksText", &card.transform(), At({0, 530}, {420, 70}), "No, thanks", 44, colors::kInk, false);
  noThanks.SetRaycastTarget(true);  // a tap on the words closes the card
  engine::Button& closeCard = noThanks.gameObject().AddComponent<engine::Button>();
  closeCard.SetRole(engine::ButtonRole::Back);
  closeCard.onClick += [panel = engine::Ref<AbstractWinPanel>(win)] {
    if (panel) panel->OnClaimButtonClick();
  };
  win.noThanksText = noThanks;
  // The overlay and the card are hidden separately, so showing the overlay reveals the shine, and
  // the card needs its own activation.
  win.cardPanel = Hidden(card);
}

// The most running bots a round of the mode places, by its round tables.
int MostRunnerBots(const GameRoundSettings& rounds) {
  // The largest pattern sets the size because the fill functions stop at the last row: with
  // patterns of 3, 5 and 4 runners the list gets 5 bot rows, so the fifth bot is not lost. An
  // empty table gives 0.
  int most = 0;
  for (const CustomRoundSettings& range : rounds.TableListWithIndexLabels)
    most = std::max(most, range.pattern->AmountOfRunners);
  return most;
}

// The win panel's widgets, results and rewards, on a panel of its mode.
template <class Panel>
Panel& BuildWinPanelOf(engine::Transform& root, int botRows, ResultsOf results) {
  engine::RectTransform& rect = engine::RectTransform::Create("WinPanel", &root, Fill());
  engine::Transform& panel = rect.transform();
  rect.gameObject().SetActive(false);
  auto& win = rect.gameObject().AddComponent<Panel>();
  win.winParticle = WinParticleTemplate();

  Title(panel, "YOU WIN!", colors::kOrange);
  engine::Transform& coinIcon = CoinCounter(panel, win.coinText);
  win.runnerResults = RunnerResults(panel, botRows, false, results);
  // Measured up from the screen's lower edge: the centre is 400 above the banner's height and the
  // card is 780 tall, so its bottom edge clears the banner by 10 units.
  engine::Image& rewards = Decor("RewardCard", &panel, At({0, -(kBannerHeight + 400)}, {1000, 780}, kBottom),
                                 "RoundedPanel", colors::kPanel);
  engine::Transform& card = rewards.transform();
  WinPointProgress(card, -300, win.winPointSlider, win.rewardProcessImage);
  win.needle = RewardNeedle(card, {0, 40}, 240);
  win.normalRewardButton = RewardButton("NormalRewardButton", &card, {-240, 250}, "CLAIM", colors::kBlue);
  win.normalRewardButton->SetRole(engine::ButtonRole::Primary);
  win.adsRewardButton = RewardButton("AdsRewardButton", &card, {240, 250}, "WATCH AD", colors::kGreen);
  AdMark(win.adsRewardButton->transform(), {-190, -70});

  engine::RectTransform& effect =
      engine::RectTransform::Create("CoinCollectEffect", &panel, At({0, -(kBannerHeight + 390)}, {100, 100}, kBottom));
  auto& coins = effect.gameObject().AddComponent<CoinCollectEffect>();
  coins._coinGO = CoinTemplate();
  coins._coinDestination = coinIcon;
  win.coinCollectEffect = Hidden(effect);

  // Built last, so the overlay becomes the panel's last child, after everything it has to cover.
  BuildClaimRewardPanel(win, panel);
  return win;
}

template <class Panel>
Panel& BuildLosePanelOf(engine::Transform& root, int botRows) {
  engine::RectTransform& rect = engine::RectTransform::Create("LosePanel", &root, Fill());
  engine::Transform& panel = rect.transform();
  rect.gameObject().SetActive(false);
  auto& lose = rect.gameObject().AddComponent<Panel>();

  Title(panel, "CAUGHT!", colors::kRed);
  CoinCounter(panel, lose.coinText);
  lose.runnerResults = RunnerResults(panel, botRows, true);

  engine::Image& result = Decor("ResultCard", &panel, At({0, -(kBannerHeight + 290)}, {1000, 520}, kBottom),
                                "RoundedPanel", colors::kPanel);
  engine::Transform& card = result.transform();
  WinPointProgress(card, -130, lose.winPointSlider, lose.rewardProcessImage);
  // A runner round's lose panel offers the next round at once beside HOME.
  constexpr bool tryAgain = std::is_same_v<Panel, LosePanel>;
  // Side by side the buttons span -450 to -20 and 20 to 450, a gap of 40; a lone HOME is centred
  // and 560 wide.
  engine::Button& home = Button("HomeButton", &card, tryAgain ? At({-235, 120}, {430, 180}) : At({0, 120}, {560, 180}),
                                "HOME", colors::kOrange, "RoundedButton");
  home.SetRole(engine::ButtonRole::Primary);
  if (tryAgain) {
    // The label moves right to make room for the house icon. Find relies on Button naming its
    // label "Text", so renaming it there would break this line.
    home.transform().Find("Text")->gameObject().GetComponent<engine::RectTransform>()->SetLayout(
        At({60, 0}, {250, 90}));
    Decor("HouseIcon", &home.transform(), At({-145, -4}, {100, 100}), "House");
  } else {
    home.transform().Find("Text")->gameObject().GetComponent<engine::RectTransform>()->SetLayout(
        At({50, 0}, {300, 90}));
    Decor("HouseIcon", &home.transform(), At({-170, -4}, {110, 110}), "House");
  }
  home.onClick += [panel = engine::Ref<Panel>(lose)] {
    if (panel) panel->OnHomeButtonClick();
  };
  // Has to be if constexpr: the block binds the panel as a LosePanel, which would not compile for
  // ColorLosePanel.
  if constexpr (tryAgain) {
    engine::Button& again =
        Button("TryAgainButton", &card, At({235, 120}, {430, 180}), "Try again", colors::kGreen, "RoundedButton");
    again.transform().Find("Text")->gameObject().GetComponent<engine::Text>()->SetFontSize(60);
    again.onClick += [panel = engine::Ref<LosePanel>(lose)] {
      if (panel) panel->OnTryAgainButtonClick();
    };
  }
  return lose;
}

}  // namespace

WinPanel& BuildWinPanel(engine::Transform& root, const GameContent& content) {
  return BuildWinPanelOf<WinPanel>(root, MostRunnerBots(*content.resources.RunnerRoundSetting), ResultsOf::Runners);
}

// Hunter rounds have their own table, so the row count comes from there; HunterCatch drops the
// player's row and words the badges as caught or safe.
HunterWinPanel& BuildHunterWinPanel(engine::Transform& root, const GameContent& content) {
  return BuildWinPanelOf<HunterWinPanel>(root, MostRunnerBots(*content.resources.HunterRoundSetting),
                                         ResultsOf::HunterCatch);
}

LosePanel& BuildLosePanel(engine::Transform& root, const GameContent& content) {
  return BuildLosePanelOf<LosePanel>(root, MostRunnerBots(*content.resources.RunnerRoundSetting));
}

ColorWinPanel& BuildColorWinPanel(engine::Transform& root, const GameContent& content) {
  return BuildWinPanelOf<ColorWinPanel>(root, MostRunnerBots(*content.resources.ColorRunnerRoundSetting),
                                        ResultsOf::Runners);
}

// The template compares the panel type with LosePanel, so this instance gets a single centred HOME
// button.
ColorLosePanel& BuildColorLosePanel(engine::Transform& root, const GameContent& content) {
  return BuildLosePanelOf<ColorLosePanel>(root, MostRunnerBots(*content.resources.ColorRunnerRoundSetting));
}

}  // namespace game
