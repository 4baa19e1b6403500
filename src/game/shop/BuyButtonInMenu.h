#pragma once
// BuyButtonInMenu: the shop's action button under the skin carousels. For the
// skin at CurrentIndex among the skins of the type shown it offers, through
// its picture (ListImageBuyButton by index) and the status label written with
// the picture:
//
//   status    picture                 label       button    price + coin   ads button
//   Equip     1 equip                 "EQUIP"     enabled   hidden         hidden
//   Equipped  2 equipped              "EQUIPPED"  disabled  hidden         hidden
//   Buy       0 buy (coins suffice)   none        enabled   shown          shown
//   Buy       4 buy (too few coins)   none        disabled  shown          shown
//
// LoadButtonsBySkinType reads every skin's status from the inventory (the
// carousel calls it on each page change); a press changes the current status
// in place. Buying pays the price from the coin account and owns the skin,
// which is worn only after a second press (equip). The ads button grants the
// skin for a rewarded video. Buying or granting a skin that is also a room
// reward marks that reward collected, so a round does not offer it again.
//
// Its object carries the picture (Image) and the Button, taken when it is
// created; the scene binds OnPressBuyButton and OnPressBuyAdsButton.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/ListSettings.h"
#include "game/inventory/SkinInventory.h"
#include "game/shop/ButtonStatus.h"

namespace game {

class BuyButtonInMenu final : public engine::Behaviour {
  ENGINE_COMPONENT(game::BuyButtonInMenu)

  // Indices of the pictures in ListImageBuyButton.
  static constexpr int BUY_PICTURE = 0;
  static constexpr int EQUIP_PICTURE = 1;
  static constexpr int EQUIPPED_PICTURE = 2;
  static constexpr int ADS_PICTURE = 3;
  static constexpr int BUY_WITHOUT_COINS_PICTURE = 4;

  int CurrentIndex = 0;
  int PriceOfCharacter = 0;  // whole coins
  const ListImage* ListImageBuyButton = nullptr;
  engine::Ref<engine::Text> _priceText;
  engine::Ref<engine::Text> _statusText;
  engine::Ref<engine::GameObject> _coinIcon;
  engine::Ref<engine::GameObject> _adsButton;
  std::vector<Skin*> skins;  // of the type shown, in inventory order

  // Throws when CurrentIndex names no skin of that type.
  void LoadButtonsBySkinType(SkinType type);
  void OnPressBuyButton();
  // Offers the rewarded video; nothing happens until it has been watched.
  void OnPressBuyAdsButton();

  SkinType skinType() const { return _skinType; }
  const std::vector<ButtonStatus>& statuses() const { return _buyingCharacterStatus; }

 protected:
  void Awake() override;

 private:
  Skin& CurrentSkin() const;
  ButtonStatus& CurrentStatus();
  void ReadPrice();
  // Shows the current status as in the table above.
  void Present();
  // The picture and the status label that goes with it.
  void ShowPicture(int index);
  void ShowPrice(bool shown);
  void Equip();
  void Buy();
  void OnSkinRewarded();

  std::vector<ButtonStatus> _buyingCharacterStatus;
  engine::Ref<engine::Image> _buttonImage;
  engine::Ref<engine::Button> _buyButton;
  SkinType _skinType = SkinType::Runner;
};

}  // namespace game
