/*
 * Finds runner parts by index and recolours item outlines; the lookup is strict and throws, while
 * the recolouring accepts an item without an outline.
 */
#include "game/characters/RunnerChildren.h"

#include <stdexcept>
#include <string>

#include "engine/render/Outline.h"

namespace game {

engine::GameObject& RunnerChild(const engine::GameObject& runner, int index) {
  if (index < 0 || index >= runner.transform().childCount())
    throw std::logic_error("runner '" + runner.name() + "' has no child " + std::to_string(index));
  return runner.transform().GetChild(index).gameObject();
}

void SetItemOutlineColor(const engine::GameObject& itemObject, glm::vec4 color) {
  // GetChild(0) needs an existing child, so an empty object leaves here.
  if (itemObject.transform().childCount() == 0) return;
  auto* outline = itemObject.transform().GetChild(0).gameObject().GetComponent<engine::Outline>();
  if (!outline) return;
  outline->SetColor(color);
  outline->Refresh();
}

}  // namespace game
