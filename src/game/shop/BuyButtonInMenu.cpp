/*
 * Keeps a list of statuses parallel to the list of skins and turns the entry at CurrentIndex into
 * what the button shows and what a press does. Loading fills both lists from the inventory;
 * presses and rewarded videos then change the inventory and the cached statuses side by side. The
 * price is read before the button is presented, because affordability is judged against the stored
 * price. Paid and rewarded skins go through the same granting step, which also settles a matching
 * room reward.
 */
#include "game/shop/BuyButtonInMenu.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/hud/RewardedOffer.h"
#include "game/manager/GameManager.h"
#include "sdk/analytics/AnalyticParamKey.h"
#include "sdk/logger/DebugPro.h"
#include "services/audio/AudioManager.h"
#include "services/constants/Constants.h"

namespace game {

using services::Constants;

namespace {

SkinInventory& InventoryOf(SkinType type) {
  GameManager& manager = GameManager::Instance();
  if (type == SkinType::Runner) return manager.RunnerSkinInventory();
  return manager.HunterSkinInventory();
}

// Ownership is tested first, so a skin that is not bought gives Buy whatever its selection says.
ButtonStatus StatusOf(const Skin& skin) {
  if (!skin.IsBought()) return ButtonStatus::Buy;
  return skin.IsSelected() ? ButtonStatus::Equipped : ButtonStatus::Equip;
}

// The cast drops any fraction: a balance of 99.9 counts as 99 and does not cover a price of 100.
int Coins() { return static_cast<int>(GameManager::Instance().Wallet().DefaultAccount().Amount.Value()); }

void PlaySound(std::string_view name) { services::AudioManager::Instance().PlaySound(name); }

// Owns the skin and marks collected the room reward that would have given it.
// Owned and its reward collected in one write.
void OwnAndCollect(const Skin& skin) {
  // Buy already has a transaction open around this one; for a rewarded video this is the only one.
  engine::Prefs::Transaction grant;
  InventoryOf(skin.type).Own(skin.Id());
  // Taken by reference so that SetCollected reaches the stored reward. Entries without settings
  // are skipped, the first match ends the search, and a skin that is no room reward changes
  // nothing here.
  for (RoomReward& reward : GameManager::Instance().Resources().roomRewarsSettings->roomRewards) {
    if (!reward.rewardSettings || reward.rewardSettings->skin.Id() != skin.Id()) continue;
    reward.SetCollected();
    return;
  }
}

}  // namespace

void BuyButtonInMenu::Awake() {
  _buttonImage = GetComponent<engine::Image>();
  _buyButton = GetComponent<engine::Button>();
  if (!_buttonImage || !_buyButton) throw std::logic_error("BuyButtonInMenu: its object needs an Image and a Button");
}

// Set CurrentIndex before calling: both lists are rebuilt first, and then the price and the button
// are taken from the entry at that index.
void BuyButtonInMenu::LoadButtonsBySkinType(SkinType type) {
  _skinType = type;
  skins = InventoryOf(type).Skins();
  _buyingCharacterStatus.clear();
  for (const Skin* skin : skins) _buyingCharacterStatus.push_back(StatusOf(*skin));
  ReadPrice();
  Present();
}

void BuyButtonInMenu::OnPressBuyButton() {
  // Refreshes the price at the press, so Buy charges the skin's present price.
  ReadPrice();
  switch (CurrentStatus()) {
    case ButtonStatus::Equip:
      Equip();
      break;
    case ButtonStatus::Equipped:
      ShowPicture(EQUIPPED_PICTURE);
      ShowPrice(false);
      break;
    case ButtonStatus::Buy:
      Buy();
      break;
    // StatusOf does not produce Locked or Ads, so a press on them does nothing.
    default:
      break;
  }
}

void BuyButtonInMenu::OnPressBuyAdsButton() {
  OfferRewardedAd(sdk::AnalyticParamKey::REWARD_SKIN_IN_SHOP_PLACEMENT, *this, [this] { OnSkinRewarded(); });
}

// The current status stays Equip until the page changes; the picture already
// shows the skin worn, and a further press equips it again.
void BuyButtonInMenu::Equip() {
  sdk::DebugPro::AquaBold("Length of skins list: " + std::to_string(_buyingCharacterStatus.size()));
  // Clears the worn mark from the cached statuses: with {Equipped, Equip, Buy} and index 1 the
  // list becomes {Equip, Equip, Buy}. The inventory itself is changed further down.
  for (std::size_t i = 0; i < _buyingCharacterStatus.size(); ++i) {
    if (_buyingCharacterStatus[i] != ButtonStatus::Equipped) continue;
    _buyingCharacterStatus[i] = ButtonStatus::Equip;
    sdk::DebugPro::AquaBold("Skin dang equipped va chuyen sang equip: " + skins[i]->Name());
  }
  ShowPrice(false);
  ShowPicture(EQUIPPED_PICTURE);
  PlaySound(Constants::SELECT_SOUND);
  SkinInventory& inventory = InventoryOf(_skinType);
  // Counted before the loop because deactivating changes what IsSelected reports. Deactivate runs
  // once per worn skin, and not at all when none is worn; a skin pressed again while worn is taken
  // off and put back on.
  const auto worn = std::count_if(skins.begin(), skins.end(), [](const Skin* skin) { return skin->IsSelected(); });
  for (auto i = worn; i > 0; --i) inventory.Deactivate();
  inventory.Activate(CurrentSkin().Id());
}

// The button is enabled only while the coins cover the price; a refused
// payment (the balance fell meanwhile) buys nothing.
void BuyButtonInMenu::Buy() {
  {
    engine::Prefs::Transaction purchase;  // paid and owned in one write
    // A false result means the payment was refused. Presenting again compares the price with the
    // present balance, and returning here leaves the skin ungranted.
    if (!GameManager::Instance().Wallet().DefaultAccount().Credit(static_cast<float>(PriceOfCharacter))) {
      Present();
      return;
    }
    OwnAndCollect(CurrentSkin());
  }
  // The block above has ended, so the purchase transaction is closed before the sound and the
  // display.
  PlaySound(Constants::BUY_SOUND);
  CurrentStatus() = ButtonStatus::Equip;
  Present();  // equip picture, price and ads button hidden: the skin is owned
}

// Grants the skin at CurrentIndex as it stands when the callback runs, without touching the coin
// account.
void BuyButtonInMenu::OnSkinRewarded() {
  engine::Log::Info("REWARD VIDEO: reward skin by ads");
  PlaySound(Constants::BUY_SOUND);
  OwnAndCollect(CurrentSkin());
  // Every owned skin's status again, the granted one's (Equip) included.
  for (std::size_t i = 0; i < skins.size(); ++i)
    if (skins[i]->IsBought()) _buyingCharacterStatus[i] = StatusOf(*skins[i]);
  ReadPrice();
  Present();
}

// Checks the index for every user of the current skin. An empty list makes any index throw, 0
// included.
Skin& BuyButtonInMenu::CurrentSkin() const {
  if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(skins.size()))
    throw std::logic_error("BuyButtonInMenu: no skin at index " + std::to_string(CurrentIndex) + " of the " +
                           std::to_string(skins.size()) + " " + std::string(ToString(_skinType)) + " skins");
  return *skins[static_cast<std::size_t>(CurrentIndex)];
}

// Returns a reference so that Buy can overwrite the entry in place. The check is made against
// skins, which is enough because both lists are filled to the same length.
ButtonStatus& BuyButtonInMenu::CurrentStatus() {
  CurrentSkin();  // checks the index
  return _buyingCharacterStatus[static_cast<std::size_t>(CurrentIndex)];
}

void BuyButtonInMenu::ReadPrice() {
  // Whole coins only: a price of 250.9 is shown, compared and charged as 250.
  PriceOfCharacter = static_cast<int>(CurrentSkin().Price.Value);
  _priceText->SetText(std::to_string(PriceOfCharacter));
}

// Call ReadPrice first when the skin may have changed, as the stored price decides the Buy case. A
// balance equal to the price is enough: 300 coins buy a skin at 300, 299 do not.
void BuyButtonInMenu::Present() {
  const bool enough = Coins() >= PriceOfCharacter;
  switch (CurrentStatus()) {
    case ButtonStatus::Equip:
      ShowPicture(EQUIP_PICTURE);
      _buyButton->SetInteractable(true);
      ShowPrice(false);
      _adsButton->SetActive(false);
      break;
    case ButtonStatus::Equipped:
      ShowPicture(EQUIPPED_PICTURE);
      _buyButton->SetInteractable(false);
      ShowPrice(false);
      _adsButton->SetActive(false);
      break;
    case ButtonStatus::Buy:
      ShowPicture(enough ? BUY_PICTURE : BUY_WITHOUT_COINS_PICTURE);
      _buyButton->SetInteractable(enough);
      ShowPrice(true);
      _adsButton->SetActive(true);
      break;
    default:
      break;
  }
}

void BuyButtonInMenu::ShowPicture(int index) {
  if (!ListImageBuyButton) throw std::logic_error("BuyButtonInMenu: no button pictures (ListImageBuyButton)");
  // The bounds-checked access throws when the list is too short; showing the picture for too few
  // coins (index 4) takes at least five entries.
  _buttonImage->SetSprite(ListImageBuyButton->listImage.at(static_cast<std::size_t>(index)));
  // The buy pictures leave the words to the price.
  _statusText->SetText(index == EQUIP_PICTURE ? "EQUIP" : index == EQUIPPED_PICTURE ? "EQUIPPED" : "");
}

// Only visibility changes here; ReadPrice keeps writing the text even while it is hidden.
void BuyButtonInMenu::ShowPrice(bool shown) {
  _priceText->gameObject().SetActive(shown);
  _coinIcon->SetActive(shown);
}

}  // namespace game
