#pragma once
// The lobby's skin shop: the 3D preview stage and the shop's widgets on the
// lobby home panel, laid out in the 1080 x 1920 canvas (y down) so that the
// previewed character stands in the upper middle, above the cards:
//
// BuildPreviewStage() (3D, at the scene root; the previewed character stands at the origin):
//   "LobbyCamera"       tagged "MainCamera"; its clear colour is the lobby's backdrop, so the
//                       home panel must leave the middle of the screen undrawn
//   "LobbyLight"        the sun, from the camera's upper left
//   "PreviewPedestal"   a low disc under the character
//   "PlayerPreview"     the preview holder: PlayerPreview and an Animator
//
// BuildShopUI(panel, content, preview), children of panel in drawing order:
//   "RotatePreviewArea"     y 260..1020: a clear touch area whose drags turn the preview
//   "NamePlate"             y 1000: "NameOfCharacterCard", the current skin's name
//   "BuyButton"             y 1430: the action button (BuyButtonInMenu) with "CoinIcon",
//                           "PriceText" and "StatusText"; its pictures are the content's
//                           ListImageBuyButton
//   "AdsButton"             beside it: the skin for a rewarded video, with the ad mark "AdIcon"
//   "CarouselBackground"    y 1020..1340: "BackgroundViewHunter", "BackgroundViewRunner"
//                           (the lobby raises the chosen one to the end of these two)
//   "ScrollViewRunner"      the runner carousel (PageSnapList, SkinPageList,
//   "ScrollViewHunter"      SelectCharacterScroll) with its "Content" of cards named after the
//                           skins ("Border", "Picture"); the hunter one hidden
// The lobby's own widgets belong above y 250 and below y 1520 (the bottom
// kBannerHeight left to the ads' banner).
//
// Build order: the game manager first (the carousels read its skin inventories when they are
// created), then the stage, then the shop. The runner carousel is created at once when panel is
// active; the hunter one when the lobby first shows it, and the lobby then calls its
// ChangeSkinType.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/GameContent.h"
#include "game/shop/BuyButtonInMenu.h"
#include "game/shop/PlayerPreview.h"
#include "game/shop/RotatePreviewPlayer.h"
#include "game/shop/SelectCharacterScroll.h"

namespace game {

struct PreviewStage {
  engine::Camera& camera;
  engine::Light& light;
  PlayerPreview& preview;
};

struct SkinCarousel {
  engine::GameObject& scrollView;     // "ScrollViewRunner" / "ScrollViewHunter"
  engine::RectTransform& background;  // "BackgroundViewRunner" / "BackgroundViewHunter"
  SelectCharacterScroll& scroll;
};

struct ShopUI {
  SkinCarousel runner, hunter;
  BuyButtonInMenu& buyButton;
  engine::Button& adsButton;
  engine::Text& nameLabel;
  RotatePreviewPlayer& rotatePreview;
};

PreviewStage BuildPreviewStage();
ShopUI BuildShopUI(engine::Transform& panel, const GameContent& content, PlayerPreview& preview);

}  // namespace game
