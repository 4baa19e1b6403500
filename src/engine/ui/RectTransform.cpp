/*
 * Resolves anchors, pivot, size and the Transform's position, turn and scale into a rect and a
 * matrix to the canvas. Nothing is cached: queries go through Resolve, which recurses up the
 * parent rects, so a change higher up shows in the next query and the cost grows with depth. The
 * queries then push corners, the centre or a given point through that matrix or its inverse.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// Points are columns (x, y, 1). Canvas space is y down, so a positive angle,
// counter-clockwise on screen, takes the x axis towards -y.
glm::mat3 Affine(glm::vec2 translation, float degrees, glm::vec2 scale) {
  const float radians = glm::radians(degrees);
  const float c = std::cos(radians), s = std::sin(radians);
  // The columns are the scaled images of the x and y axes, then the translation. At 90 degrees and
  // scale 1, (1, 0) lands on (0, -1), which is up on screen.
  return glm::mat3(glm::vec3(c * scale.x, -s * scale.x, 0), glm::vec3(s * scale.y, c * scale.y, 0),
                   glm::vec3(translation, 1));
}

glm::vec2 Apply(const glm::mat3& m, glm::vec2 point) { return glm::vec2(m * glm::vec3(point, 1)); }

// Inverse of an affine matrix; nullopt when it squashes the plane (a zero scale).
std::optional<glm::mat3> Invert(const glm::mat3& m) {
  // Without rounding, the determinant is the product of the scales down the chain: 0.001 on both
  // axes gives 1e-6 and still inverts.
  if (std::abs(glm::determinant(m)) < 1e-12f) return std::nullopt;
  return glm::inverse(m);
}

}  // namespace

RectTransform& RectTransform::Create(std::string name, Transform* parent, const RectLayout& layout) {
  auto& rect = GameObject::Create(std::move(name), parent).AddComponent<RectTransform>();
  rect.SetLayout(layout);
  return rect;
}

glm::vec2 RectTransform::anchoredPosition() const { return glm::vec2(transform().localPosition()); }

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  transform().SetLocalPosition({position, transform().localPosition().z});
}

void RectTransform::SetLayout(const RectLayout& layout) {
  m_anchorMin = layout.anchorMin;
  m_anchorMax = layout.anchorMax;
  m_pivot = layout.pivot;
  m_sizeDelta = layout.sizeDelta;
  SetAnchoredPosition(layout.anchoredPosition);
}

const RectTransform* RectTransform::parentRect() const {
  const Transform* parent = transform().parent();
  // Only the direct parent counts. A parent without a RectTransform ends the chain, so its own
  // position and any rect above it are ignored.
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

RectTransform::Resolved RectTransform::Resolve() const {
  // The parent's rect in the parent's own space, and how that space maps to the canvas.
  Resolved parent{Canvas::ReferenceRect(), glm::mat3(1)};
  if (const RectTransform* p = parentRect()) parent = p->Resolve();

  const glm::vec2 parentSize = parent.rect.size();
  // Anchors 0 and 1 in a parent 200 wide with sizeDelta -20 give 200 - 20 = 180.
  const glm::vec2 size = (m_anchorMax - m_anchorMin) * parentSize + m_sizeDelta;
  const glm::vec2 anchorReference =
      parent.rect.min + (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot) * parentSize;
  const Transform& t = transform();
  const glm::mat3 toParent =
      Affine(anchorReference + anchoredPosition(), math::EulerAngles(t.localRotation()).z, glm::vec2(t.localScale()));

  // The pivot is the origin of the own space: 180 wide with pivot 0.5 spans -90 to 90.
  const glm::vec2 min = -m_pivot * size;
  return {Rect{min, min + size}, parent.toCanvas * toParent};
}

glm::mat3 RectTransform::parentToCanvas() const {
  const RectTransform* p = parentRect();
  return p ? p->Resolve().toCanvas : glm::mat3(1);
}

Rect RectTransform::rect() const { return Resolve().rect; }

glm::mat3 RectTransform::localToCanvasMatrix() const { return Resolve().toCanvas; }

Rect RectTransform::canvasRect() const {
  const Resolved r = Resolve();
  const glm::vec2 corners[] = {r.rect.min, {r.rect.max.x, r.rect.min.y}, r.rect.max, {r.rect.min.x, r.rect.max.y}};
  // Starts from a real corner, since a zero rect would drag the canvas origin into the bounds.
  Rect bounds{Apply(r.toCanvas, corners[0]), Apply(r.toCanvas, corners[0])};
  for (glm::vec2 corner : corners) {
    const glm::vec2 p = Apply(r.toCanvas, corner);
    bounds.min = glm::min(bounds.min, p);
    bounds.max = glm::max(bounds.max, p);
  }
  return bounds;
}

glm::vec2 RectTransform::canvasCenter() const {
  const Resolved r = Resolve();
  return Apply(r.toCanvas, r.rect.center());
}

bool RectTransform::ContainsCanvasPoint(glm::vec2 point) const {
  const Resolved r = Resolve();
  const auto inverse = Invert(r.toCanvas);
  return inverse && r.rect.Contains(Apply(*inverse, point));
}

std::optional<glm::vec2> RectTransform::CanvasToLocal(glm::vec2 point) const {
  const auto inverse = Invert(localToCanvasMatrix());
  if (!inverse) return std::nullopt;
  return Apply(*inverse, point);
}

std::optional<glm::vec2> RectTransform::CanvasToParent(glm::vec2 point) const {
  const auto inverse = Invert(parentToCanvas());
  if (!inverse) return std::nullopt;
  return Apply(*inverse, point);
}

void RectTransform::SetCanvasCenter(glm::vec2 point) {
  const auto target = CanvasToParent(point);
  const auto current = CanvasToParent(canvasCenter());
  // Shifts by the difference in parent space, because the pivot need not be the centre. Only the
  // parent's matrix is inverted, so the object's own scale may be zero.
  if (target && current) SetAnchoredPosition(anchoredPosition() + (*target - *current));
}

}  // namespace engine
