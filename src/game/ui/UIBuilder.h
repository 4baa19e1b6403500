#pragma once
// Helpers the scene builders use to lay out screens in the 1080 x 1920
// reference canvas: a canvas root, panels, labels, buttons with labels,
// images and sliders. Every helper returns the created component; objects are
// named as the behaviours that refer to them expect.
#include <string>

#include <glm/vec4.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game::ui {

// The game's palette.
namespace colors {
inline constexpr glm::vec4 kWhite{1, 1, 1, 1};
inline constexpr glm::vec4 kInk{0.16f, 0.14f, 0.2f, 1};
inline constexpr glm::vec4 kPanel{1, 0.97f, 0.92f, 1};
inline constexpr glm::vec4 kShade{0, 0, 0, 0.55f};
inline constexpr glm::vec4 kGreen{0.3f, 0.78f, 0.36f, 1};
inline constexpr glm::vec4 kOrange{1, 0.6f, 0.18f, 1};
inline constexpr glm::vec4 kBlue{0.24f, 0.6f, 0.95f, 1};
inline constexpr glm::vec4 kRed{0.92f, 0.3f, 0.3f, 1};
inline constexpr glm::vec4 kYellow{1, 0.84f, 0.22f, 1};
}  // namespace colors

// The strip at the bottom of the screen that the house ads' banner covers
// once one has loaded, on every screen: buttons stay above it.
inline constexpr float kBannerHeight = 160;

// A fixed-size rect centred on a point of the parent (canvas units, y down).
engine::RectLayout At(glm::vec2 center, glm::vec2 size, glm::vec2 anchor = {0.5f, 0.5f});
// Stretched over the whole parent, inset by margin.
engine::RectLayout Fill(float margin = 0);

// A root object with a Canvas (drawn in sortOrder) stretched over the screen.
engine::RectTransform& CanvasRoot(std::string name, int sortOrder);
engine::Image& Image(std::string name, engine::Transform* parent, const engine::RectLayout& layout, std::string sprite,
                     glm::vec4 color = colors::kWhite);
// An image that only decorates: touches pass through it.
engine::Image& Decor(std::string name, engine::Transform* parent, const engine::RectLayout& layout, std::string sprite,
                     glm::vec4 color = colors::kWhite);
// Deactivates the component's object (shown later by its panel) and returns it.
engine::GameObject& Hidden(engine::Component& component);
// A rounded banner with a centred white line of text in its child "Text".
engine::Image& Banner(std::string name, engine::Transform* parent, const engine::RectLayout& layout, std::string text,
                      glm::vec4 color, float fontSize);
engine::Text& Label(std::string name, engine::Transform* parent, const engine::RectLayout& layout, std::string text,
                    float fontSize, glm::vec4 color = colors::kInk, bool bold = true);
// A button drawn as a sprite with a centred label child named "Text".
engine::Button& Button(std::string name, engine::Transform* parent, const engine::RectLayout& layout, std::string label,
                       glm::vec4 color, std::string sprite = "RoundedButton");
// A horizontal slider with a background, a fill and a handle.
engine::Slider& Slider(std::string name, engine::Transform* parent, const engine::RectLayout& layout, float minValue,
                       float maxValue, float value);

}  // namespace game::ui
