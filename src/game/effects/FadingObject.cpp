/*
 * Awake gathers once what FadeObjectBlockingObject reads later; Position is not refreshed, so it
 * still identifies an object that has moved.
 */
#include "game/effects/FadingObject.h"

#include <functional>

#include "engine/core/GameObject.h"

namespace game {

std::size_t FadingObject::Hash(glm::vec3 position) {
  const std::hash<float> hash;
  // Without the shifts, points with swapped coordinates, such as (1, 2, 0) and (2, 1, 0), would
  // hash alike.
  return hash(position.x) ^ (hash(position.y) << 2) ^ (hash(position.z) >> 2);
}

void FadingObject::Awake() {
  Position = transform().position();
  if (Renderers.empty())
    for (engine::Renderer* renderer : gameObject().GetComponentsInChildren<engine::Renderer>(true))
      Renderers.emplace_back(renderer);
  for (const engine::Ref<engine::Renderer>& renderer : Renderers)
    if (renderer)
      for (const std::shared_ptr<engine::Material>& material : renderer->materials()) Materials.push_back(material);
  if (!Materials.empty()) InitialAlpha = Materials.front()->color().a;
}

}  // namespace game
