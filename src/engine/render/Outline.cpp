/*
 * Gathers handles to the renderers under the object, clearing first so repeated calls add no
 * duplicates.
 */
#include "engine/render/Outline.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

void Outline::Refresh() {
  m_renderers.clear();
  for (Renderer* renderer : gameObject().GetComponentsInChildren<Renderer>(true)) m_renderers.emplace_back(renderer);
}

}  // namespace engine
