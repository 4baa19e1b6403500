/*
 * Flattens the canvas trees into back-to-front lists. InDrawOrder picks and sorts the root
 * canvases, ObjectsInDrawOrder walks the tree under each, and GraphicsInDrawOrder filters that
 * result. The lists are built afresh on each call, so they follow changes in the hierarchy.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The walk starts at the parent, so a canvas does not count itself. A disabled canvas above still
// counts: the one nested in it does not become a root.
bool HasCanvasAbove(const GameObject& object) {
  for (const Transform* t = object.transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return true;
  return false;
}

// An early return drops the whole subtree, so an inactive object, one marked for destruction or a
// disabled nested canvas hides everything below it.
void CollectTree(GameObject& object, std::vector<GameObject*>& out) {
  if (!object.activeInHierarchy() || object.IsMarkedForDestroy()) return;
  if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && !canvas->enabled()) return;
  out.push_back(&object);
  for (Transform* child : object.transform().children()) CollectTree(child->gameObject(), out);
}

}  // namespace

std::vector<Canvas*> Canvas::InDrawOrder() {
  std::vector<Canvas*> roots;
  for (Canvas* canvas : FindObjectsOfType<Canvas>())
    if (canvas->enabled() && !HasCanvasAbove(canvas->gameObject())) roots.push_back(canvas);
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder() < b->sortOrder(); });
  return roots;
}

std::vector<GameObject*> Canvas::ObjectsInDrawOrder() {
  std::vector<GameObject*> objects;
  for (Canvas* canvas : InDrawOrder()) CollectTree(canvas->gameObject(), objects);
  return objects;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() {
  std::vector<Graphic*> graphics;
  for (GameObject* object : ObjectsInDrawOrder()) {
    if (!object->GetComponent<RectTransform>()) continue;
    for (Graphic* graphic : object->GetComponents<Graphic>())
      if (graphic->enabled()) graphics.push_back(graphic);
  }
  return graphics;
}

}  // namespace engine
