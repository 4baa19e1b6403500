#pragma once
// PageSnapList: a horizontal list that shows one page at a time and snaps to
// whole pages (the shop's skin cards). The pages are the active children with
// a RectTransform of the content rect; LayoutPages puts page i at
// x = i * pageWidth, and the content slides to x = -page * pageWidth.
//
// A drag (a move of more than kDragThreshold units) carries the content with
// the finger; its release moves one page, against the direction of the drag,
// when the drag went swipeDistance of a page or faster than swipeVelocity,
// and otherwise snaps back. GoToPage moves to any page (clamped into the
// list). The content then slides to the page over about half a second.
//
// Events: onPageChangeStart when a move begins (a drag, or GoToPage to
// another page); onPageChanged(page) when the current page changes, with
// previousPage the page before; onPageChangeEnd(page) when the content has
// come to rest after a move.
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class RectTransform;

class PageSnapList final : public PointerHandler {
  ENGINE_COMPONENT(engine::PageSnapList)

  static constexpr float kDragThreshold = 10;

  Event<> onPageChangeStart;
  Event<int> onPageChanged;
  Event<int> onPageChangeEnd;

  RectTransform* content() const { return m_content.get(); }
  void SetContent(RectTransform* content);
  std::vector<RectTransform*> pages() const;
  int pageCount() const { return static_cast<int>(pages().size()); }

  int currentPage() const { return m_current; }
  int previousPage() const { return m_previous; }
  // Dragged, or sliding to a page.
  bool isMoving() const { return m_moving; }

  // Canvas units; 0 (the default) means the list's own width.
  float pageWidth() const;
  void SetPageWidth(float width) { m_pageWidth = width; }
  // Fraction of a page (default 0.2) and units per second (default 1000).
  void SetSwipeThresholds(float distance, float velocity);

  // Slides to the page (clamped into the list); nothing for an empty list.
  void GoToPage(int page);
  void GoToNextPage() { GoToPage(m_current + 1); }
  void GoToPreviousPage() { GoToPage(m_current - 1); }
  // Places page i at x = i * pageWidth; paging does it too, so call it only to
  // see a change of pages before the next page change.
  void LayoutPages();

 protected:
  void Start() override;
  void Update() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerMove(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDisable() override;

 private:
  float ContentX() const;
  void SetContentX(float x);
  float DragDistance(const PointerEvent& event) const;
  void BeginMove();
  void ChangePage(int page);

  Ref<RectTransform> m_content;
  float m_pageWidth = 0;
  float m_swipeDistance = 0.2f;
  float m_swipeVelocity = 1000;
  int m_current = 0;
  int m_previous = 0;
  bool m_moving = false;
  bool m_dragging = false;
  std::optional<int> m_pointer;
  double m_pressTime = 0;
  float m_dragOriginX = 0;  // content x minus the drag distance, while dragging
};

}  // namespace engine
