/*
 * Edits a scene's ordered list of root objects.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

void Scene::RemoveRoot(GameObject& object) { std::erase(m_roots, &object); }

void Scene::MoveRoot(GameObject& object, int index) {
  RemoveRoot(object);
  // The index counts positions after the removal; out-of-range values go to the nearest end.
  const auto clamped = static_cast<std::ptrdiff_t>(std::clamp(index, 0, static_cast<int>(m_roots.size())));
  m_roots.insert(m_roots.begin() + clamped, &object);
}

}  // namespace engine
