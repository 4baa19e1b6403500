/*
 * Drives one skin strip from a single index, selectingIndex, which also feeds the preview, the
 * name label and the buy button. Start takes it from the worn skin; after that OnChangeSelectItem
 * stores the page the list reports, and ChangeSkinType goes back to the worn skin. Cards are
 * reached by child position, so card i and Skins()[i] have to be the same skin. Awake must have
 * found the list and the preview script before the other methods run.
 */
#include "game/shop/SelectCharacterScroll.h"

#include <stdexcept>
#include <string>

#include "game/manager/GameManager.h"
#include "sdk/logger/DebugPro.h"

namespace game {

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void SelectCharacterScroll::Awake() {
  _scrollBar = GetComponent<SkinPageList>();
  if (!_scrollBar) throw std::logic_error("SelectCharacterScroll: its object has no SkinPageList");
  if (_playerPreview) _playerPreviewScript = _playerPreview->GetComponent<PlayerPreview>();
  // Testing the script covers both cases: a holder that was not set and a holder without the
  // component.
  if (!_playerPreviewScript) throw std::logic_error("SelectCharacterScroll: the preview holder has no PlayerPreview");
}

void SelectCharacterScroll::Start() {
  SelectWornSkin();
  const std::vector<Skin*>& skins = Skins();
  const int cards = _content->transform().childCount();
  for (int i = 0; i < cards && i < static_cast<int>(skins.size()); ++i)
    CardPicture(i).SetSprite(skins[static_cast<std::size_t>(i)]->GetAvatarName());
  for (int i = 0; i < cards; ++i) {
    ShowBorder(i, false);
    CardPicture(i).SetColor(_decreaseOpacityColor);
  }
  // Without cards there is no child to fade or mark, and with no skins selectingIndex is still -1.
  if (cards == 0) return;
  // A list already on that page raises no page change: show the skin here.
  const bool onPage = _scrollBar->list().currentPage() == selectingIndex;
  _scrollBar->GoToPage(selectingIndex);
  // onPage was read before GoToPage, because afterwards currentPage could no longer tell whether a
  // page change was due.
  if (onPage) OnChangeSelectItem(selectingIndex);
  UpdateBuyButtonInMenu(selectingIndex);
}

void SelectCharacterScroll::OnChangeSelectItem(int page) {
  UpdateBuyButtonInMenu(page);
  ChangePreview(page);
  // The page left and the neighbours first: with one or two skins a
  // neighbour is the card itself. The page left is faded too, as a jump over
  // several pages leaves it out of the neighbours.
  const int left = _scrollBar->previousPage();
  for (int faded : {left, ClampIndex(page - 1), ClampIndex(page + 1)})
    CardPicture(faded).SetColor(_decreaseOpacityColor);
  // Has to follow the fading loop: with one skin and page 0, ClampIndex(-1) and ClampIndex(1) both
  // give 0, so the loop has just faded this card.
  CardPicture(page).SetColor(_nomalColor);
  ShowBorder(left, false);
  // Shown after the hiding, so the border stays visible when left and page are the same card.
  ShowBorder(page, true);
  _nameOfCharacterCard->SetText(Skins().at(static_cast<std::size_t>(page))->Name());
  // Stored last: a throw in a step above leaves the previous index in place.
  selectingIndex = page;
}

void SelectCharacterScroll::OnEndChangeEvent(int) {
  const Skin& skin = *Skins().at(static_cast<std::size_t>(selectingIndex));
  sdk::DebugPro::RedBold(std::string(ToString(_scrollBar->skinType)) + "; Name: " + skin.Name() + ": " +
                         std::to_string(selectingIndex) + "; isSelected: " + TrueFalse(skin.IsSelected()) +
                         "; isBought: " + TrueFalse(skin.IsBought()));
}

// The strip also comes back to the worn skin, so that the highlighted card,
// the preview and the action button show the same skin.
void SelectCharacterScroll::ChangeSkinType() {
  SelectWornSkin();
  if (Skins().empty()) return;
  ChangePreview(selectingIndex);
  _nameOfCharacterCard->SetText(Skins()[static_cast<std::size_t>(selectingIndex)]->Name());
  UpdateBuyButtonInMenu(selectingIndex);
  // If this raises a page change, OnChangeSelectItem sets the same skin again; if the list is
  // already on the page, the direct calls above have done the work.
  _scrollBar->GoToPage(selectingIndex);
}

void SelectCharacterScroll::ActiveSkinByName(std::string_view name) {
  GameManager& manager = GameManager::Instance();
  const bool hunter = _scrollBar->skinType == SkinType::Hunter;
  SkinInventory& inventory =
      hunter ? static_cast<SkinInventory&>(manager.HunterSkinInventory()) : manager.RunnerSkinInventory();
  const Skin& skin = inventory.GetSkinByName(hunter ? std::string(name) + "_hunter" : std::string(name));
  // The lookup comes before this, so an unknown name throws while the worn skin is still active.
  inventory.Deactivate();
  inventory.Activate(skin.Id());
}

// With 5 skins, -1 gives 4 and 5 gives 0, but -6 gives -1: only one turn is corrected, and callers
// using at() throw on the rest.
int SelectCharacterScroll::ClampIndex(int index) const {
  const int count = static_cast<int>(Skins().size());
  if (index < 0) return index + count;
  if (index >= count) return index - count;
  return index;
}

int SelectCharacterScroll::GetIsSelectedItemIndex() const {
  const std::vector<Skin*>& skins = Skins();
  for (std::size_t i = 0; i < skins.size(); ++i)
    if (skins[i]->IsSelected()) return static_cast<int>(i);
  return -1;
}

void SelectCharacterScroll::SelectWornSkin() {
  selectingIndex = GetIsSelectedItemIndex();
  sdk::DebugPro::RedBold("Selecting index: " + std::to_string(selectingIndex));
  // The log above shows the raw result, so -1 there means that no skin is worn. An empty list
  // keeps -1.
  if (selectingIndex < 0 && !Skins().empty()) selectingIndex = 0;
}

void SelectCharacterScroll::ChangePreview(int index) {
  const Skin& skin = *Skins().at(static_cast<std::size_t>(ClampIndex(index)));
  const engine::ModelPrefab& full = _models->Get(skin.GetModelName());
  if (full.root().children.empty())
    throw std::logic_error("SelectCharacterScroll: the model '" + full.name() + "' has no child to preview");
  // Wraps the first child as the root of a new prefab under the full model's name; the original
  // root is left out.
  _playerPreviewScript->SetModelPreviewPlayer(engine::ModelPrefab(full.name(), full.root().children.front()));
}

void SelectCharacterScroll::UpdateBuyButtonInMenu(int index) {
  // The load call carries only the skin type, so the index has to be in place first. Both
  // carousels write to this same button.
  _buyButtonInMenu->CurrentIndex = index;
  _buyButtonInMenu->LoadButtonsBySkinType(_scrollBar->skinType);
}

engine::Image& SelectCharacterScroll::CardPicture(int index) const {
  engine::Transform& card = _content->transform().GetChild(index);
  auto* picture = card.GetChild(PICTURE_ITEM_INDEX).gameObject().GetComponent<engine::Image>();
  if (!picture) throw std::logic_error("SelectCharacterScroll: card '" + card.gameObject().name() + "' has no picture");
  return *picture;
}

void SelectCharacterScroll::ShowBorder(int index, bool shown) const {
  _content->transform().GetChild(index).GetChild(BORDER_ITEM_INDEX).gameObject().SetActive(shown);
}

}  // namespace game
