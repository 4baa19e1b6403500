// Slider: clamping, change events and dragging.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UiScene.h"
#include "engine/ui/Slider.h"
#include "support/CaseName.h"

namespace {

using engine::Slider;

// Drives a slider through direct calls and pointer drags, and checks its value, the events it
// raises and the fill rect that follows it. Each table case supplies an action and the exact list
// of values that onValueChanged should report; an empty list means the action must stay silent.
// The parameterised test builds the slider, attaches the recorder and only then runs the action. A
// separate test checks that an inverted range is refused.
struct SliderCase {
  const char* name;
  std::function<void(Slider&)> act;
  float expectedValue;
  std::vector<float> expectedEvents;
};
void PrintTo(const SliderCase& c, std::ostream* out) { *out << c.name; }

class SliderValue : public testing::TestWithParam<SliderCase> {};

// Needs at least one point; a single one is a press and release on the same spot. The whole
// gesture is queued before the one frame runs, yet the moves still count one by one, as the two
// events of the edge case show.
void Drag(std::vector<glm::vec2> points) {
  test::Input().PointerDown(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) test::Input().PointerMove(points[i]);
  test::Input().PointerUp(points.back());
  test::Frame();
}

// Range 0..10, starting at 5; the slider spans x 100 to 500 at y 500 to 550,
// with a fill rect that follows the value.
TEST_P(SliderValue, ClampsAndReportsChanges) {
  engine::Runtime runtime;
  auto& canvas = test::MakeCanvas("Canvas");
  auto& rect = test::Panel("VolumeSlider", canvas, {100, 500}, {400, 50});
  auto& slider = rect.gameObject().AddComponent<Slider>(0.0f, 10.0f, 5.0f);
  auto& fill = engine::RectTransform::Create("Fill", &rect.transform());
  slider.SetFillRect(&fill);
  std::vector<float> events;
  slider.onValueChanged += [&](float value) { events.push_back(value); };

  GetParam().act(slider);

  EXPECT_FLOAT_EQ(slider.value(), GetParam().expectedValue);
  // Vectors of floats compare exactly, so the cases use values such as 2.5 and 7.5 that a float
  // holds without rounding.
  EXPECT_EQ(events, GetParam().expectedEvents);
  // Cases that call the slider directly run no frame, so the fill must already be up to date, even
  // after SetValueWithoutNotify.
  EXPECT_FLOAT_EQ(fill.anchorMax().x, slider.normalizedValue());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SliderValue,
    testing::Values(SliderCase{"SetWithinRange", [](Slider& s) { s.SetValue(7); }, 7, {7}},
                    SliderCase{"AboveMaxClamps", [](Slider& s) { s.SetValue(12); }, 10, {10}},
                    SliderCase{"BelowMinClamps", [](Slider& s) { s.SetValue(-3); }, 0, {0}},
                    SliderCase{"SameValueIsQuiet", [](Slider& s) { s.SetValue(5); }, 5, {}},
                    SliderCase{"ClampedToTheSameValueIsQuiet",
                               [](Slider& s) {
                                 s.SetValue(10);
                                 // Clamped to 10, which is already the value, so no second event
                                 // follows.
                                 s.SetValue(11);
                               },
                               10,
                               {10}},
                    SliderCase{"WithoutNotifyIsQuiet", [](Slider& s) { s.SetValueWithoutNotify(3); }, 3, {}},
                    SliderCase{"NarrowerRangeClampsTheValue", [](Slider& s) { s.SetRange(6, 8); }, 6, {6}},
                    SliderCase{"PressSetsTheValueUnderThePointer",
                               [](Slider&) {
                                 // 100 units into a width of 400 is a quarter of the range, 2.5.
                                 Drag({{200, 525}});
                               },
                               2.5f,
                               {2.5f}},
                    SliderCase{"DragFollowsAndClampsAtTheEdge",
                               [](Slider&) {
                                 // The press at the middle gives 5, the starting value, so it is
                                 // silent. The move to x 400 gives 7.5 although y 600 is below the
                                 // slider, and x 900 clamps to 10.
                                 Drag({{300, 525}, {400, 600}, {900, 525}});
                               },
                               10,
                               {7.5f, 10}},
                    SliderCase{"NonInteractableIgnoresTheDrag",
                               [](Slider& s) {
                                 s.SetInteractable(false);
                                 Drag({{200, 525}, {400, 525}});
                               },
                               5,
                               {}}),
    test::CaseName());

TEST(Slider, RefusesAnInvertedRange) {
  engine::Runtime runtime;
  auto& slider = test::Panel("S", test::MakeCanvas("Canvas"), {0, 0}, {100, 10}).gameObject().AddComponent<Slider>();
  EXPECT_THROW(slider.SetRange(2, 1), std::invalid_argument);
  // The refused call leaves the range as it was, with the default maximum of 1.
  EXPECT_FLOAT_EQ(slider.maxValue(), 1);
}

}  // namespace
