#pragma once
// Slider: a value between minValue and maxValue, set from code or by dragging
// across the slider's rect (left edge minValue, right edge maxValue). Every
// value is clamped into the range; onValueChanged is raised with the new value
// whenever it changes (not when it stays the same, and not through
// SetValueWithoutNotify). Optional visuals follow the value: the fill rect's
// right anchor and the handle rect's horizontal anchors are set to the
// normalised value, so the renderer only draws images.
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class RectTransform;

class Slider final : public PointerHandler {
  ENGINE_COMPONENT(engine::Slider)

  // Throws when min > max.
  explicit Slider(float minValue = 0, float maxValue = 1, float value = 0);

  Event<float> onValueChanged;

  float minValue() const { return m_min; }
  float maxValue() const { return m_max; }
  // Throws when min > max; the value is clamped into the new range.
  void SetRange(float minValue, float maxValue);
  float value() const { return m_value; }
  // A value that is not a number throws.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // 0..1 across the range (0 for an empty range).
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  bool interactable() const { return m_interactable; }
  void SetInteractable(bool interactable) { m_interactable = interactable; }

  void SetFillRect(RectTransform* fill);
  void SetHandleRect(RectTransform* handle);

 protected:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerMove(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDisable() override { m_pointer.reset(); }

 private:
  void Apply(float value, bool notify);
  void DragTo(glm::vec2 canvasPoint);
  void UpdateVisuals();

  float m_min, m_max, m_value;
  bool m_interactable = true;
  std::optional<int> m_pointer;
  Ref<RectTransform> m_fill, m_handle;
};

}  // namespace engine
