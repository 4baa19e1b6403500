/*
 * Turns a name, parent and layout into a finished UI object: a RectTransform is created under the
 * parent, the drawable or control is added to its object, and that component goes back to the
 * caller. Larger helpers are composed from smaller ones, with the outer object made first so that
 * it can parent its labels and parts. Labels, decorations and slider parts give up raycasts, so
 * touches go to the control they sit on.
 */
#include "game/ui/UIBuilder.h"

#include "engine/core/GameObject.h"

namespace game::ui {

// Both anchors are the same point, so sizeDelta is the full size and not a difference from the
// parent's. The middle pivot makes anchoredPosition place the rect's centre, measured from that
// anchor.
engine::RectLayout At(glm::vec2 center, glm::vec2 size, glm::vec2 anchor) {
  return {
      .anchorMin = anchor, .anchorMax = anchor, .pivot = {0.5f, 0.5f}, .sizeDelta = size, .anchoredPosition = center};
}

// The margin is doubled because sizeDelta covers both sides: Fill(10) gives -20 on each axis, 10
// off each edge. The stretch itself comes from RectLayout's default anchors.
engine::RectLayout Fill(float margin) { return {.sizeDelta = {-2 * margin, -2 * margin}}; }

engine::RectTransform& CanvasRoot(std::string name, int sortOrder) {
  engine::RectTransform& root = engine::RectTransform::Create(std::move(name), nullptr, Fill());
  root.gameObject().AddComponent<engine::Canvas>(sortOrder);
  return root;
}

engine::Image& Image(std::string name, engine::Transform* parent, const engine::RectLayout& layout, std::string sprite,
                     glm::vec4 color) {
  return engine::RectTransform::Create(std::move(name), parent, layout)
      .gameObject()
      .AddComponent<engine::Image>(std::move(sprite), color);
}

engine::Image& Decor(std::string name, engine::Transform* parent, const engine::RectLayout& layout, std::string sprite,
                     glm::vec4 color) {
  engine::Image& image = Image(std::move(name), parent, layout, std::move(sprite), color);
  image.SetRaycastTarget(false);
  return image;
}

engine::GameObject& Hidden(engine::Component& component) {
  component.gameObject().SetActive(false);
  return component.gameObject();
}

engine::Image& Banner(std::string name, engine::Transform* parent, const engine::RectLayout& layout, std::string text,
                      glm::vec4 color, float fontSize) {
  engine::Image& banner = Decor(std::move(name), parent, layout, "RoundedPanel", color);
  Label("Text", &banner.transform(), Fill(10), std::move(text), fontSize, colors::kWhite);
  return banner;
}

engine::Text& Label(std::string name, engine::Transform* parent, const engine::RectLayout& layout, std::string text,
                    float fontSize, glm::vec4 color, bool bold) {
  engine::Text& label = engine::RectTransform::Create(std::move(name), parent, layout)
                            .gameObject()
                            .AddComponent<engine::Text>(std::move(text), fontSize, color);
  label.SetBold(bold);
  label.SetRaycastTarget(false);
  return label;
}

engine::Button& Button(std::string name, engine::Transform* parent, const engine::RectLayout& layout, std::string label,
                       glm::vec4 color, std::string sprite) {
  engine::RectTransform& rect = engine::RectTransform::Create(std::move(name), parent, layout);
  rect.gameObject().AddComponent<engine::Image>(std::move(sprite), color);
  engine::Button& button = rect.gameObject().AddComponent<engine::Button>();
  // An empty label creates no "Text" child. The font follows the layout's height, so a height of
  // 100 gives 42; this needs a fixed-size layout such as At makes, since Fill's sizeDelta is zero
  // or negative.
  if (!label.empty())
    Label("Text", &rect.transform(), Fill(8), std::move(label), layout.sizeDelta.y * 0.42f, colors::kWhite);
  return button;
}

engine::Slider& Slider(std::string name, engine::Transform* parent, const engine::RectLayout& layout, float minValue,
                       float maxValue, float value) {
  engine::RectTransform& rect = engine::RectTransform::Create(std::move(name), parent, layout);
  rect.gameObject().AddComponent<engine::Image>("SliderTrack", glm::vec4(0.85f, 0.82f, 0.78f, 1));
  engine::Slider& slider = rect.gameObject().AddComponent<engine::Slider>(minValue, maxValue, value);
  engine::Image& fill = Image("Fill", &rect.transform(), Fill(), "SliderFill", colors::kGreen);
  fill.SetRaycastTarget(false);
  // The handle is a square 1.4 times the track's height, so a 50 high track gets a 70 handle that
  // overhangs it by 10 above and below. It starts centred on the track's left end.
  engine::Image& handle =
      Image("Handle", &rect.transform(), At({0, 0}, {layout.sizeDelta.y * 1.4f, layout.sizeDelta.y * 1.4f}, {0, 0.5f}),
            "SliderHandle", colors::kWhite);
  handle.SetRaycastTarget(false);
  slider.SetFillRect(fill.rectTransform());
  slider.SetHandleRect(handle.rectTransform());
  return slider;
}

}  // namespace game::ui
