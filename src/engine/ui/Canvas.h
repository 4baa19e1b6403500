#pragma once
// Canvas: the root of a tree of UI objects, drawn over the 3D view in the
// reference canvas of 1080 x 1920 units (origin top-left, y down). The
// platform maps window pixels to these units (letterboxed) before it feeds
// the pointer to UIInput, and the renderer scales them back.
//
// Drawing order, back to front: root canvases by sortOrder (equal orders keep
// their hierarchy order); within a canvas, depth first in sibling order, so a
// child is drawn above its parent and a later sibling above an earlier one.
// Only active objects are drawn; a disabled Canvas hides its tree. A Canvas
// under another canvas is drawn as part of it, its sortOrder unused.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/ui/Rect.h"

namespace engine {

class GameObject;
class Graphic;

class Canvas final : public Behaviour {
  ENGINE_COMPONENT(engine::Canvas)

  static constexpr glm::vec2 kReferenceSize{1080, 1920};
  static Rect ReferenceRect() { return {{0, 0}, kReferenceSize}; }

  explicit Canvas(int sortOrder = 0) : m_sortOrder(sortOrder) {}

  int sortOrder() const { return m_sortOrder; }
  void SetSortOrder(int order) { m_sortOrder = order; }

  // The root canvases that are drawn, back to front.
  static std::vector<Canvas*> InDrawOrder();
  // Every object that is drawn (with or without a graphic), back to front.
  static std::vector<GameObject*> ObjectsInDrawOrder();
  // The enabled graphics with a RectTransform, back to front.
  static std::vector<Graphic*> GraphicsInDrawOrder();

 private:
  int m_sortOrder;
};

}  // namespace engine
