/*
 * Keeps a number inside a range and mirrors it into the anchors of two optional rects. Setters and
 * drags both end in Apply, which clamps, drops an unchanged value, stores, updates the visuals and
 * only then notifies, so listeners see a consistent slider. A press claims one pointer until its
 * release or OnDisable, and other pointers are ignored meanwhile.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

void CheckRange(float min, float max) {
  // Written as a negation so that a NaN bound, which fails every comparison, throws too.
  if (!(min <= max))
    throw std::invalid_argument("Slider: minValue " + std::to_string(min) + " is above maxValue " +
                                std::to_string(max));
}

}  // namespace

Slider::Slider(float minValue, float maxValue, float value) : m_min(minValue), m_max(maxValue) {
  CheckRange(minValue, maxValue);
  if (std::isnan(value)) throw std::invalid_argument("Slider: the value is not a number");
  m_value = std::clamp(value, minValue, maxValue);
}

void Slider::SetRange(float minValue, float maxValue) {
  CheckRange(minValue, maxValue);
  m_min = minValue;
  m_max = maxValue;
  Apply(m_value, true);
  // Needed even when Apply returns early: value 5 stays 5 when 0..10 becomes 0..20, but its
  // normalised position drops from 0.5 to 0.25.
  UpdateVisuals();
}

void Slider::SetValue(float value) { Apply(value, true); }
void Slider::SetValueWithoutNotify(float value) { Apply(value, false); }

float Slider::normalizedValue() const { return m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0.0f; }

void Slider::SetNormalizedValue(float normalized) { SetValue(m_min + (m_max - m_min) * normalized); }

void Slider::Apply(float value, bool notify) {
  if (std::isnan(value))
    throw std::invalid_argument("Slider on '" + gameObject().name() + "': the value is not a number");
  value = std::clamp(value, m_min, m_max);
  if (value == m_value) return;
  m_value = value;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value);
}

void Slider::SetFillRect(RectTransform* fill) {
  m_fill = fill;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
  m_handle = handle;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  if (RectTransform* fill = m_fill.get()) fill->SetAnchorMax({t, fill->anchorMax().y});
  if (RectTransform* handle = m_handle.get())
    handle->SetAnchors({t, handle->anchorMin().y}, {t, handle->anchorMax().y});
}

void Slider::OnPointerDown(const PointerEvent& event) {
  if (!m_interactable || m_pointer) return;
  m_pointer = event.pointerId;
  DragTo(event.position);
}

void Slider::OnPointerMove(const PointerEvent& event) {
  if (m_pointer == event.pointerId && m_interactable) DragTo(event.position);
}

void Slider::OnPointerUp(const PointerEvent& event) {
  // Does not look at m_interactable, so a slider switched off during a drag still lets go of its
  // pointer.
  if (m_pointer == event.pointerId) m_pointer.reset();
}

void Slider::DragTo(glm::vec2 canvasPoint) {
  const RectTransform* rect = GetComponent<RectTransform>();
  const auto local = rect ? rect->CanvasToLocal(canvasPoint) : std::nullopt;
  if (!local) return;
  const Rect r = rect->rect();
  if (r.width() <= 0) return;
  // The clamp matters because a held pointer may leave the rect. With the rect at -100..100, local
  // x -50 gives 50 / 200 = 0.25.
  SetNormalizedValue(std::clamp((local->x - r.min.x) / r.width(), 0.0f, 1.0f));
}

}  // namespace engine
