#pragma once
// Test helpers: UI objects placed by their top-left corner and size in the
// parent's rect, and a tap through the pointer queue.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInput.h"

namespace test {

constexpr double kFrame = 1.0 / 60;

inline engine::Canvas& MakeCanvas(const std::string& name, int sortOrder = 0) {
  return engine::GameObject::Create(name).AddComponent<engine::Canvas>(sortOrder);
}

inline engine::RectTransform& Place(const std::string& name, engine::Component& parent, glm::vec2 topLeft,
                                    glm::vec2 size) {
  return engine::RectTransform::Create(
      name, &parent.transform(),
      {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .sizeDelta = size, .anchoredPosition = topLeft});
}

// A placed rect with an image, which takes touches.
inline engine::RectTransform& Panel(const std::string& name, engine::Component& parent, glm::vec2 topLeft,
                                    glm::vec2 size) {
  auto& rect = Place(name, parent, topLeft, size);
  rect.gameObject().AddComponent<engine::Image>();
  return rect;
}

inline engine::UIInput& Input() { return engine::Runtime::Current().Subsystem<engine::UIInput>(); }

inline void Frame() { engine::Runtime::Current().RunFrame(kFrame); }

}  // namespace test
