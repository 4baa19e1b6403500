#pragma once
// Driving the running game from a test: frames of the current runtime, and a
// finger's tap on a widget followed by the frame that handles it.
#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInput.h"

namespace test {

// Runs count frames of `frame` seconds each.
inline void Frames(int count, double frame = 1.0 / 60) {
  for (int i = 0; i < count; ++i) engine::Runtime::Current().RunFrame(frame);
}

// A touch on the widget's centre, as a finger would give it, then one frame.
// Fails the test when something drawn above would take the touch.
inline void Tap(const engine::Component& widget, double frame = 1.0 / 60) {
  auto& input = engine::Runtime::Current().Subsystem<engine::UIInput>();
  ASSERT_FALSE(input.IsCovered(widget)) << widget.gameObject().name() << " is not there to touch";
  const glm::vec2 point = widget.gameObject().GetComponent<engine::RectTransform>()->canvasCenter();
  input.PointerDown(point);
  input.PointerUp(point);
  Frames(1, frame);
}

}  // namespace test
