/*
 * Builds the lobby's preview stage and the shop widgets, and wires them together.
 * BuildPreviewStage comes first, since BuildShopUI hands its PlayerPreview to both carousels.
 * These also share one buy button and one name label, so whichever carousel acted last decides
 * what they show. Creation order matters throughout: it sets the child indices of a card, the
 * drawing order on the panel, and which references are bound before a carousel wakes.
 */
#include "game/shop/ShopUI.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Prefab.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageSnapList.h"
#include "game/shop/SkinPageList.h"
#include "game/ui/UIBuilder.h"
#include "services/constants/Constants.h"

namespace game {

using namespace ui;

namespace {

constexpr glm::vec2 kTop{0.5f, 0};  // anchor: y counts from the top of the panel
constexpr float kCarouselY = 1180;
// Centred on kCarouselY, the strip covers y 1040 to 1320; its background, 40 larger each way,
// covers 1020 to 1340.
constexpr glm::vec2 kCarouselSize{1040, 280};
// With cards 230 wide this leaves a gap of 60, or 34 between two borders of 256.
constexpr float kPageWidth = 290;  // a card and the gap to the next
constexpr float kCardSize = 230;
// Larger than the card by 26, so 13 show on each side of the picture.
constexpr float kBorderSize = 256;
constexpr float kButtonsY = 1430;
constexpr glm::vec4 kClear{1, 1, 1, 0};
constexpr glm::vec4 kRunnerBackground{0.2f, 0.5f, 0.9f, 0.92f};
constexpr glm::vec4 kHunterBackground{0.85f, 0.28f, 0.3f, 0.92f};

// A card: its border (child 0) behind its picture (child 1), which takes the
// touches for the list. The picture is the skin's avatar once the carousel starts.
std::shared_ptr<const engine::Prefab> CardTemplate() {
  // The function runs for each instantiated card, so every card gets its own border and picture
  // objects.
  return std::make_shared<engine::FunctionPrefab>("SkinCard", [](engine::Transform* parent) -> engine::GameObject& {
    engine::RectTransform& card = engine::RectTransform::Create("SkinCard", parent, At({0, 0}, {kCardSize, kCardSize}));
    card.gameObject().SetActive(false);
    // Must be created before the picture: SelectCharacterScroll finds both by child index.
    // Swapped, the avatar would go to the border object and the picture would be switched on and
    // off.
    Decor("Border", &card.transform(), At({0, 0}, {kBorderSize, kBorderSize}), "CardBorder", colors::kYellow);
    Image("Picture", &card.transform(), Fill(), "RoundedRect");
    return card.gameObject();
  });
}

SkinCarousel BuildCarousel(engine::Transform& panel, engine::RectTransform& background, SkinType type,
                           const GameContent& content, PlayerPreview& preview, BuyButtonInMenu& buyButton,
                           engine::Text& nameLabel) {
  const std::string name = type == SkinType::Runner ? "ScrollViewRunner" : "ScrollViewHunter";
  engine::RectTransform& view = engine::RectTransform::Create(name, &panel, At({0, kCarouselY}, kCarouselSize, kTop));
  engine::GameObject& object = view.gameObject();
  // Kept inactive while it is put together, because the Awake methods of SkinPageList and
  // SelectCharacterScroll throw if the list's content or the preview is not yet set.
  object.SetActive(false);
  object.AddComponent<engine::Image>("", kClear);  // the strip takes the drags between the cards too
  engine::RectTransform& cards =
      engine::RectTransform::Create("Content", &view.transform(), At({0, 0}, {kPageWidth, kCarouselSize.y}));
  auto& list = object.AddComponent<engine::PageSnapList>();
  // SkinPageList puts its cards into this content when it wakes, and throws without it.
  list.SetContent(&cards);
  list.SetPageWidth(kPageWidth);
  object.AddComponent<SkinPageList>(type, CardTemplate());
  auto& scroll = object.AddComponent<SelectCharacterScroll>(content.models());
  scroll._content = cards.gameObject();
  scroll._playerPreview = preview.gameObject();
  scroll._buyButtonInMenu = buyButton;
  scroll._nameOfCharacterCard = nameLabel;

  // Each handler holds its own copy of this Ref and tests it before calling, so it does not depend
  // on this function's locals and an event with no target is dropped.
  const engine::Ref<SelectCharacterScroll> bound(scroll);
  list.onPageChangeStart += [bound] {
    if (bound) bound->OnStartChange();
  };
  list.onPageChanged += [bound](int page) {
    if (bound) bound->OnChangeSelectItem(page);
  };
  list.onPageChangeEnd += [bound](int page) {
    if (bound) bound->OnEndChangeEvent(page);
  };
  // Comes after the bindings and the event handlers, since waking the runner carousel uses them.
  // The hunter one stays asleep until it is shown.
  object.SetActive(type == SkinType::Runner);
  return {object, background, scroll};
}

// The pictures carry the colours; the mark on the left and the text beside it
// change with the skin's status.
BuyButtonInMenu& BuildBuyButton(engine::Transform& panel, const ListImage& pictures) {
  engine::Button& button = Button("BuyButton", &panel, At({0, kButtonsY}, {480, 170}, kTop), "", colors::kWhite,
                                  pictures.listImage[BuyButtonInMenu::BUY_PICTURE]);
  auto& buy = button.gameObject().AddComponent<BuyButtonInMenu>();
  // Takes the address of the content's picture list, which therefore has to outlive the button.
  buy.ListImageBuyButton = &pictures;
  buy._coinIcon = Decor("CoinIcon", &button.transform(), At({-135, 0}, {96, 96}), "Coin").gameObject();
  // The coin ends at x -135 + 48 = -87 and this label starts at 40 - 120 = -80, so they do not
  // overlap.
  buy._priceText = Label("PriceText", &button.transform(), At({40, 0}, {240, 110}), "0", 72, colors::kWhite);
  buy._statusText = Label("StatusText", &button.transform(), At({45, 0}, {340, 110}), "", 48, colors::kWhite);
  button.onClick += [bound = engine::Ref<BuyButtonInMenu>(buy)] {
    if (bound) bound->OnPressBuyButton();
  };
  return buy;
}

engine::Button& BuildAdsButton(engine::Transform& panel, const ListImage& pictures, BuyButtonInMenu& buy) {
  const glm::vec2 size{190, 170};
  // Covers x 285 to 475 from the panel's middle, clear of the buy button, which ends at 240.
  engine::Button& button = Button("AdsButton", &panel, At({380, kButtonsY}, size, kTop), "", colors::kWhite,
                                  pictures.listImage[BuyButtonInMenu::ADS_PICTURE]);
  Decor("AdIcon", &button.transform(), At({0, -30}, {70, 70}), "AdIcon");
  Label("Text", &button.transform(), At({0, 42}, {size.x - 16, 60}), std::string(services::Constants::FREE_PRICE_TEXT),
        50, colors::kWhite);
  // The press goes to the buy button's component, which holds the current index, so both buttons
  // act on the same skin.
  button.onClick += [bound = engine::Ref<BuyButtonInMenu>(buy)] {
    if (bound) bound->OnPressBuyAdsButton();
  };
  buy._adsButton = button.gameObject();
  return button;
}

}  // namespace

PreviewStage BuildPreviewStage() {
  auto& cameraObject = engine::GameObject::Create("LobbyCamera");
  cameraObject.SetTag("MainCamera");
  // Framed so that the tallest skin (the 2.2 m Monster) stands between the
  // tabs and the name plate, its feet above the plate.
  cameraObject.transform().SetPosition({0, 3.0f, 19.5f});
  // The aim point is 0.55 below the origin, so the feet of the character appear a little above the
  // middle of the screen.
  cameraObject.transform().LookAt(glm::vec3{0, -0.55f, 0});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.SetFieldOfView(30);
  camera.SetBackgroundColor({0.56f, 0.78f, 0.96f, 1});

  auto& lightObject = engine::GameObject::Create("LobbyLight");
  lightObject.transform().SetEulerAngles({45, 214, 0});
  auto& light = lightObject.AddComponent<engine::Light>();

  auto& pedestal = engine::GameObject::Create("PreviewPedestal");
  auto material = std::make_shared<engine::Material>("Standard", "PreviewPedestal");
  material->SetColor({0.97f, 0.93f, 0.86f, 1});
  // The disc is 0.2 high and shifted down by 0.1, which puts its top at y 0, where the character
  // stands.
  pedestal.AddComponent<engine::MeshRenderer>(engine::MeshRef{engine::MeshShape::Cylinder, {2, 0.2f, 2}, {0, -0.1f, 0}})
      .SetSharedMaterial(std::move(material));

  auto& holder = engine::GameObject::Create("PlayerPreview");
  holder.AddComponent<engine::Animator>();
  auto& preview = holder.AddComponent<PlayerPreview>();
  return {camera, light, preview};
}

ShopUI BuildShopUI(engine::Transform& panel, const GameContent& content, PlayerPreview& preview) {
  const ListImage& pictures = *content.resources.ListImageBuyButton;

  // Created first so that the later widgets are drawn over it; the name plate, y 885 to 975, lies
  // inside its range.
  engine::RectTransform& area =
      engine::RectTransform::Create("RotatePreviewArea", &panel, At({0, 640}, {900, 760}, kTop));
  area.gameObject().AddComponent<engine::Image>("", kClear);
  auto& rotate = area.gameObject().AddComponent<RotatePreviewPlayer>();
  rotate._player = preview.transform();

  engine::Image& plate = Decor("NamePlate", &panel, At({0, 930}, {560, 90}, kTop), "RoundedPanel", colors::kShade);
  engine::Text& name = Label("NameOfCharacterCard", &plate.transform(), Fill(6), "", 58, colors::kWhite);

  BuyButtonInMenu& buy = BuildBuyButton(panel, pictures);
  engine::Button& ads = BuildAdsButton(panel, pictures, buy);

  // The lobby raises the chosen background to the end of these two only.
  engine::RectTransform& backgrounds =
      engine::RectTransform::Create("CarouselBackground", &panel, At({0, kCarouselY}, kCarouselSize + 40.0f, kTop));
  // The hunter background is made first, so the runner one starts on top, matching the carousel
  // that starts active.
  engine::RectTransform& hunterBackground =
      *Decor("BackgroundViewHunter", &backgrounds.transform(), Fill(), "RoundedPanel", kHunterBackground)
           .rectTransform();
  engine::RectTransform& runnerBackground =
      *Decor("BackgroundViewRunner", &backgrounds.transform(), Fill(), "RoundedPanel", kRunnerBackground)
           .rectTransform();

  // Built after the backgrounds, so the cards are drawn over them, and after the buy button and
  // label that both carousels need.
  SkinCarousel runner = BuildCarousel(panel, runnerBackground, SkinType::Runner, content, preview, buy, name);
  SkinCarousel hunter = BuildCarousel(panel, hunterBackground, SkinType::Hunter, content, preview, buy, name);
  return {runner, hunter, buy, ads, name, rotate};
}

}  // namespace game
