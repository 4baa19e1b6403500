#pragma once
// SkinPageList: the shop's side of a skin carousel, beside the engine's
// PageSnapList on the same object. When it is created it takes the skins of
// its type from the game manager's inventory (runner skins for Runner, else
// hunter skins) and builds one card per skin, in skin order, from the card
// template into the list's content, each card named after its skin. It also
// hands the shop the list's cards, previous page and paging.
#include <memory>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/PageSnapList.h"
#include "engine/ui/RectTransform.h"
#include "game/inventory/Skin.h"

namespace game {

class SkinPageList final : public engine::Behaviour {
  ENGINE_COMPONENT(game::SkinPageList)

  // The card template builds a UI object (with a RectTransform) for the content.
  SkinPageList(SkinType type, std::shared_ptr<const engine::Prefab> cardTemplate)
      : skinType(type), _cardTemplate(std::move(cardTemplate)) {}

  SkinType skinType;
  std::vector<Skin*> skins;

  engine::PageSnapList& list() const { return *_list; }
  std::vector<engine::RectTransform*> cards() const { return _list->pages(); }
  int previousPage() const { return _list->previousPage(); }
  void GoToPage(int page) { _list->GoToPage(page); }

 protected:
  // Throws when the object has no PageSnapList with a content.
  void Awake() override;

 private:
  std::shared_ptr<const engine::Prefab> _cardTemplate;
  engine::Ref<engine::PageSnapList> _list;
};

}  // namespace game
