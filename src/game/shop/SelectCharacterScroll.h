#pragma once
// SelectCharacterScroll: one skin carousel of the lobby (runner or hunter),
// on the object of its SkinPageList. It keeps the carousel, the 3D preview,
// the name label and the action button on the same skin:
// - on its first frame it paints each card with its skin's avatar, fades
//   every card and hides its border, and moves the list to the worn skin;
// - OnChangeSelectItem(page): the action button and the preview show that
//   skin, its card is bright with its border, its neighbours faded, and the
//   label shows its name;
// - ChangeSkinType (the lobby chose this carousel): back to the worn skin.
//
// A card is a template copy whose child 0 (BORDER_ITEM_INDEX) is its border
// and child 1 (PICTURE_ITEM_INDEX) its picture, an Image; the border sits
// behind the picture, so a plain shape frames it. The scene binds the list's
// page-change start, change and end events to OnStartChange,
// OnChangeSelectItem and OnEndChangeEvent.
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/assets/ModelLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shop/BuyButtonInMenu.h"
#include "game/shop/PlayerPreview.h"
#include "game/shop/SkinPageList.h"

namespace game {

class SelectCharacterScroll final : public engine::Behaviour {
  ENGINE_COMPONENT(game::SelectCharacterScroll)

  static constexpr int BORDER_ITEM_INDEX = 0;
  static constexpr int PICTURE_ITEM_INDEX = 1;
  static constexpr float OPACITY_UNSELECT_ITEM = 0.3f;

  // The models the skins name (their first child is what the preview shows).
  explicit SelectCharacterScroll(const engine::ModelLibrary& models) : _models(&models) {}

  engine::Ref<engine::GameObject> _content;        // parent of the cards
  engine::Ref<engine::GameObject> _playerPreview;  // carries the PlayerPreview; set before creation
  engine::Ref<BuyButtonInMenu> _buyButtonInMenu;
  engine::Ref<engine::Text> _nameOfCharacterCard;
  int selectingIndex = 0;  // the worn skin's page at start, then the current page

  void OnStartChange() {}
  // page must be a page of the list (the name label does not wrap).
  void OnChangeSelectItem(int page);
  void OnEndChangeEvent(int page);
  void ChangeSkinType();
  // A hunter list looks for name + "_hunter"; throws when no skin has the name.
  void ActiveSkinByName(std::string_view name);
  // Wraps one step past either end: -1 is the last skin, n the first.
  int ClampIndex(int index) const;
  // The first worn skin of the list, or -1.
  int GetIsSelectedItemIndex() const;

 protected:
  // Throws when the preview holder has no PlayerPreview or the object no SkinPageList.
  void Awake() override;
  void Start() override;

 private:
  const std::vector<Skin*>& Skins() const { return _scrollBar->skins; }
  // selectingIndex = the worn skin's index (the first skin when none is worn).
  void SelectWornSkin();
  void ChangePreview(int index);
  void UpdateBuyButtonInMenu(int index);
  engine::Image& CardPicture(int index) const;
  void ShowBorder(int index, bool shown) const;

  const engine::ModelLibrary* _models;
  engine::Ref<PlayerPreview> _playerPreviewScript;
  engine::Ref<SkinPageList> _scrollBar;
  glm::vec4 _nomalColor{1, 1, 1, 1};
  glm::vec4 _decreaseOpacityColor{1, 1, 1, OPACITY_UNSELECT_ITEM};
};

}  // namespace game
