// The page-snapping list: swipes, snapping back, GoToPage and the page events.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiScene.h"
#include "engine/ui/PageSnapList.h"
#include "support/CaseName.h"

namespace {

using engine::PageSnapList;

// A drag along y = 900 from one x to another over a number of frames.
void Drag(float fromX, float toX, int frames) {
  // The press gets a frame of its own, so it is handled before the first move arrives.
  test::Input().PointerDown({fromX, 900});
  test::Frame();
  for (int i = 1; i <= frames; ++i) {
    // Even steps from the start that land on toX when i equals frames. The frame count sets the
    // speed: 100 units take 2 frames in the flick and 60, a whole second, in the slow drag.
    test::Input().PointerMove({fromX + (toX - fromX) * static_cast<float>(i) / static_cast<float>(frames), 900});
    test::Frame();
  }
  test::Input().PointerUp({toX, 900});
  test::Frame();
}

struct PagingCase {
  const char* name;
  int startPage;
  std::function<void(PageSnapList&)> act;
  int expectedPage;
  // Turning back from page 2 to 1 gives 2 here. A snap back leaves it alone, so a case that starts
  // on page 2 still expects 0, the page before the setup's own GoToPage.
  int expectedPrevious;
  std::vector<std::string> expectedEvents;
};
void PrintTo(const PagingCase& c, std::ostream* out) { *out << c.name; }

class Paging : public testing::TestWithParam<PagingCase> {};

// Three full-width cards in a list that covers y 500 to 1300.
TEST_P(Paging, MovesByWholePages) {
  const PagingCase& c = GetParam();
  engine::Runtime runtime;
  auto& canvas = test::MakeCanvas("Canvas");
  auto& rect = test::Panel("SkinList", canvas, {0, 500}, {1080, 800});
  auto& content = engine::RectTransform::Create("Content", &rect.transform());
  // The cards all start on the same spot; the list has to spread them out side by side.
  for (const char* card : {"Card0", "Card1", "Card2"}) test::Panel(card, content, {0, 0}, {1080, 800});
  auto& list = rect.gameObject().AddComponent<PageSnapList>();
  // The content must be set before the first frame, because that is when the pages are laid out.
  list.SetContent(&content);
  test::Frame();  // Start lays the pages out
  list.GoToPage(c.startPage);
  // Two seconds of frames let the move to the start page finish. The handlers are attached only
  // afterwards, so the setup's events are not recorded.
  for (int i = 0; i < 120; ++i) test::Frame();

  // One list of strings for all three events, so the comparison checks their order as well as
  // their arguments.
  std::vector<std::string> events;
  list.onPageChangeStart += [&] { events.push_back("start"); };
  list.onPageChanged += [&](int page) { events.push_back("changed " + std::to_string(page)); };
  list.onPageChangeEnd += [&](int page) { events.push_back("end " + std::to_string(page)); };
  c.act(list);
  for (int i = 0; i < 120; ++i) test::Frame();

  EXPECT_EQ(list.currentPage(), c.expectedPage);
  EXPECT_EQ(list.previousPage(), c.expectedPrevious);
  EXPECT_EQ(events, c.expectedEvents);
  EXPECT_FALSE(list.isMoving());
  // The content rests a whole number of widths to the left: page 2 is at -2160.
  EXPECT_FLOAT_EQ(content.anchoredPosition().x, -1080.0f * static_cast<float>(c.expectedPage));
  // The current card is the one in view.
  EXPECT_EQ(test::Input().TopmostAt({540, 900})->gameObject().name(), "Card" + std::to_string(c.expectedPage));
}

// A snap back reports start and end but no change, while a tap that strays 5 units reports nothing
// at all. GoToPage(7) ends on page 2, the last of the three.
INSTANTIATE_TEST_SUITE_P(
    Cases, Paging,
    testing::Values(
        PagingCase{"LongSlowSwipeLeftGoesToTheNextPage",
                   0,
                   [](PageSnapList&) { Drag(800, 500, 30); },
                   1,
                   0,
                   {"start", "changed 1", "end 1"}},
        PagingCase{
            "SwipeRightGoesBack", 2, [](PageSnapList&) { Drag(300, 700, 30); }, 1, 2, {"start", "changed 1", "end 1"}},
        PagingCase{"FastShortFlickGoesToTheNextPage",
                   0,
                   [](PageSnapList&) { Drag(800, 700, 2); },
                   1,
                   0,
                   {"start", "changed 1", "end 1"}},
        PagingCase{"ShortSlowDragSnapsBack", 0, [](PageSnapList&) { Drag(800, 700, 60); }, 0, 0, {"start", "end 0"}},
        PagingCase{
            "SwipePastTheLastPageSnapsBack", 2, [](PageSnapList&) { Drag(800, 300, 30); }, 2, 0, {"start", "end 2"}},
        PagingCase{"TapIsNoDrag", 0, [](PageSnapList&) { Drag(800, 805, 3); }, 0, 0, {}},
        PagingCase{"GoToPageClampsIntoTheList",
                   0,
                   [](PageSnapList& l) { l.GoToPage(7); },
                   2,
                   0,
                   {"start", "changed 2", "end 2"}},
        PagingCase{"GoToTheCurrentPageIsQuiet", 1, [](PageSnapList& l) { l.GoToPage(1); }, 1, 0, {}}),
    test::CaseName());

}  // namespace
