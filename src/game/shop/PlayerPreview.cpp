/*
 * Replaces the previewed model; the old children are marked for destruction before the copy is
 * added, so the loop cannot catch the new one.
 */
#include "game/shop/PlayerPreview.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "services/constants/Constants.h"

namespace game {

engine::GameObject& PlayerPreview::SetModelPreviewPlayer(const engine::Prefab& model) {
  for (engine::Transform* child : transform().children()) engine::Destroy(child->gameObject());
  engine::Log::Info(" ==== Set player preview!");
  engine::GameObject& copy = engine::Instantiate(model, &transform());
  // Multiplies the copy's own scale: 1.2 becomes 0.3.
  if (copy.layer() == engine::Layers::NameToLayer(services::Constants::HUNTER_LAYER))
    copy.transform().SetLocalScale(copy.transform().localScale() * HUNTER_PREVIEW_SCALE);
  return copy;
}

}  // namespace game
