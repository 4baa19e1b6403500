/*
 * Both overloads build the tree with an inactive root and activate it last, so a position given to
 * Instantiate is set before any Awake or OnEnable runs.
 */
#include "engine/core/Prefab.h"

#include "engine/core/GameObject.h"

namespace engine {

GameObject& Instantiate(const Prefab& prefab, Transform* parent) {
  GameObject& root = prefab.Build(parent);
  if (prefab.rootActive()) root.SetActive(true);
  return root;
}

GameObject& Instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation, Transform* parent) {
  GameObject& root = prefab.Build(parent);
  root.transform().SetPositionAndRotation(position, rotation);
  if (prefab.rootActive()) root.SetActive(true);
  return root;
}

}  // namespace engine
