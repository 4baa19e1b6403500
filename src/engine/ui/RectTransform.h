#pragma once
// RectTransform: the rectangle of a UI object, laid out in its parent's
// rectangle (or in the whole reference canvas for an object whose parent has
// none). Canvas units, origin at the top-left, y down.
//
// - Anchors (0..1 on each axis of the parent rect) give two anchor points;
//   the rect spans between them, grown by sizeDelta. Equal anchors give a
//   fixed size (sizeDelta itself); anchors 0 and 1 stretch with the parent.
// - The pivot (0..1 within the rect) is the point that sits at the anchor
//   reference point (the anchors' span at the pivot's fraction) plus
//   anchoredPosition. Scale and rotation apply around the pivot.
// - The object's Transform carries the rest, so tweens on the Transform move
//   UI too: localPosition x, y is anchoredPosition, localScale x, y scales,
//   and the local rotation about z turns (positive: counter-clockwise on
//   screen). Transform world positions of UI objects know nothing of anchors:
//   use the canvas queries here instead.
// A new RectTransform stretches over its whole parent (anchors 0 and 1,
// sizeDelta 0, pivot at the centre).
#include <optional>
#include <string>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Transform;

// A whole layout at once, for builders (designated initialisers read well).
struct RectLayout {
  glm::vec2 anchorMin{0, 0};
  glm::vec2 anchorMax{1, 1};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 sizeDelta{0, 0};
  glm::vec2 anchoredPosition{0, 0};
};

class RectTransform final : public Component {
  ENGINE_COMPONENT(engine::RectTransform)

  // A new active object under parent (nullptr: a scene root) with a
  // RectTransform laid out as given.
  static RectTransform& Create(std::string name, Transform* parent, const RectLayout& layout = {});

  glm::vec2 anchorMin() const { return m_anchorMin; }
  glm::vec2 anchorMax() const { return m_anchorMax; }
  glm::vec2 pivot() const { return m_pivot; }
  glm::vec2 sizeDelta() const { return m_sizeDelta; }
  glm::vec2 anchoredPosition() const;
  void SetAnchorMin(glm::vec2 anchor) { m_anchorMin = anchor; }
  void SetAnchorMax(glm::vec2 anchor) { m_anchorMax = anchor; }
  void SetAnchors(glm::vec2 min, glm::vec2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
  }
  void SetPivot(glm::vec2 pivot) { m_pivot = pivot; }
  void SetSizeDelta(glm::vec2 sizeDelta) { m_sizeDelta = sizeDelta; }
  void SetAnchoredPosition(glm::vec2 position);
  void SetLayout(const RectLayout& layout);

  // The rect in its own space: the pivot at the origin, before scale and rotation.
  Rect rect() const;
  // Maps points of the own space to the canvas (an affine 2D matrix).
  glm::mat3 localToCanvasMatrix() const;
  // The smallest canvas rect that holds the transformed rect (the rect itself
  // when nothing above it is rotated).
  Rect canvasRect() const;
  glm::vec2 canvasCenter() const;
  bool ContainsCanvasPoint(glm::vec2 point) const;
  // A canvas point in the own space; nullopt while something above is scaled to zero.
  std::optional<glm::vec2> CanvasToLocal(glm::vec2 point) const;
  // A canvas point in the parent's space, the space of anchoredPosition.
  std::optional<glm::vec2> CanvasToParent(glm::vec2 point) const;
  // Moves the rect (through anchoredPosition) so that its centre lies on the
  // canvas point; does nothing while the parent is scaled to zero.
  void SetCanvasCenter(glm::vec2 point);

 private:
  struct Resolved {
    Rect rect;           // own space
    glm::mat3 toCanvas;  // own space to canvas
  };
  const RectTransform* parentRect() const;
  Resolved Resolve() const;
  // Parent space to canvas: the parent's toCanvas, or identity at the top.
  glm::mat3 parentToCanvas() const;

  glm::vec2 m_anchorMin{0, 0};
  glm::vec2 m_anchorMax{1, 1};
  glm::vec2 m_pivot{0.5f, 0.5f};
  glm::vec2 m_sizeDelta{0, 0};
};

}  // namespace engine
