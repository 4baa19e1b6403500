/*
 * Tracks the renderers under an object through Ref handles, so those destroyed since the last
 * Refresh are skipped when the list is read.
 */
#include "engine/render/Outline.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

std::vector<Renderer*> Outline::renderers() const {
  std::vector<Renderer*> alive;
  for (const Ref<Renderer>& renderer : m_renderers)
    if (Renderer* r = renderer.get()) alive.push_back(r);
  return alive;
}

void Outline::Refresh() {
  m_renderers.clear();
  for (Renderer* renderer : gameObject().GetComponentsInChildren<Renderer>(true)) m_renderers.emplace_back(renderer);
}

}  // namespace engine
