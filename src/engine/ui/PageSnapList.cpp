/*
 * Slides a row of pages with the pointer and eases it until the current page is in place.
 * m_current is the page aimed at, and the content's target x is -m_current times the page width;
 * GoToPage and a completed swipe change it, and Update closes the gap frame by frame. m_moving
 * covers drag and snap together, so a swipe raises one start event, a page change if the page
 * differs, and one end event on arrival.
 */
#include "engine/ui/PageSnapList.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Share of the remaining distance covered per second while snapping, and the
// distance at which the content counts as arrived.
constexpr float kSnapRate = 12;
constexpr float kArrived = 0.5f;

}  // namespace

void PageSnapList::SetContent(RectTransform* content) { m_content = content; }

std::vector<RectTransform*> PageSnapList::pages() const {
  std::vector<RectTransform*> found;
  // Inactive children take no index: if the second of three is inactive, the third becomes page 1
  // and is laid out one width from the first.
  if (const RectTransform* content = m_content.get())
    for (Transform* child : content->transform().children())
      if (auto* page = child->gameObject().GetComponent<RectTransform>(); page && child->gameObject().activeSelf())
        found.push_back(page);
  return found;
}

float PageSnapList::pageWidth() const {
  if (m_pageWidth > 0) return m_pageWidth;
  const RectTransform* own = GetComponent<RectTransform>();
  return own ? own->rect().width() : 0.0f;
}

void PageSnapList::SetSwipeThresholds(float distance, float velocity) {
  if (!(distance > 0) || !(velocity > 0))
    throw std::invalid_argument("PageSnapList: swipe thresholds must be positive");
  m_swipeDistance = distance;
  m_swipeVelocity = velocity;
}

void PageSnapList::LayoutPages() {
  const float width = pageWidth();
  int index = 0;
  for (RectTransform* page : pages()) {
    page->SetAnchoredPosition({static_cast<float>(index) * width, page->anchoredPosition().y});
    ++index;
  }
}

void PageSnapList::GoToPage(int page) {
  const int count = pageCount();
  if (count == 0) return;
  page = std::clamp(page, 0, count - 1);
  // Takes the list away from a finger holding it: Update waits while m_dragging is set, and later
  // moves of that pointer would drag the content back.
  m_pointer.reset();
  m_dragging = false;
  LayoutPages();
  if (page == m_current && !m_moving) return;
  BeginMove();
  if (page != m_current) ChangePage(page);
}

void PageSnapList::Start() {
  LayoutPages();
  if (m_content) SetContentX(-static_cast<float>(m_current) * pageWidth());
}

void PageSnapList::Update() {
  if (!m_moving || m_dragging || !m_content) return;
  const float target = -static_cast<float>(m_current) * pageWidth();
  float x = ContentX();
  // With x at 0, a target of -1000 and a frame of 0.02 s, the share is 0.24: x goes to -240, then
  // to -422.4. The cap at 1 keeps a frame longer than 1/12 s from overshooting.
  x += (target - x) * std::min(1.0f, kSnapRate * Time::deltaTime());
  if (std::abs(target - x) >= kArrived) {
    SetContentX(x);
    return;
  }
  SetContentX(target);
  // Cleared before the event, so a handler that calls GoToPage for another page begins a new move
  // with its own start event.
  m_moving = false;
  onPageChangeEnd.Invoke(m_current);
}

void PageSnapList::OnPointerDown(const PointerEvent& event) {
  if (m_pointer || !m_content || pageCount() == 0) return;
  m_pointer = event.pointerId;
  m_pressTime = event.time;
}

void PageSnapList::OnPointerMove(const PointerEvent& event) {
  if (m_pointer != event.pointerId) return;
  const float distance = DragDistance(event);
  if (!m_dragging) {
    if (std::abs(distance) < kDragThreshold) return;
    m_dragging = true;
    // Subtracting the distance already dragged avoids a jump when the threshold is passed: at x =
    // -300 and distance 20 the origin is -320, and the line at the end sets -320 + 20 = -300.
    m_dragOriginX = ContentX() - distance;
    LayoutPages();
    BeginMove();
  }
  SetContentX(m_dragOriginX + distance);
}

void PageSnapList::OnPointerUp(const PointerEvent& event) {
  if (m_pointer != event.pointerId) return;
  m_pointer.reset();
  if (!m_dragging) return;  // a tap
  m_dragging = false;
  const float distance = DragDistance(event);
  const double seconds = event.time - m_pressTime;
  // Events of one frame carry one time: such a drag is judged by distance alone.
  const bool fast = seconds > 0 && std::abs(distance) / seconds >= m_swipeVelocity;
  // The distance threshold is a share of the page width. m_moving is still set here, so Update
  // eases the content back and raises the end event.
  if (std::abs(distance) < m_swipeDistance * pageWidth() && !fast) return;  // snaps back
  // A drag to the left is negative and leads to the next page. Past either end the clamp gives the
  // current page again, so no change is raised.
  const int page = std::clamp(m_current + (distance < 0 ? 1 : -1), 0, pageCount() - 1);
  if (page != m_current) ChangePage(page);
}

// m_moving is kept, so an interrupted move resumes when Update runs again and still raises its end
// event.
void PageSnapList::OnDisable() {
  m_pointer.reset();
  m_dragging = false;
}

float PageSnapList::ContentX() const { return m_content->anchoredPosition().x; }

void PageSnapList::SetContentX(float x) { m_content->SetAnchoredPosition({x, m_content->anchoredPosition().y}); }

float PageSnapList::DragDistance(const PointerEvent& event) const {
  // In the content's parent space, where the content moves.
  const auto now = m_content->CanvasToParent(event.position);
  const auto press = m_content->CanvasToParent(event.pressPosition);
  return now && press ? now->x - press->x : 0.0f;
}

void PageSnapList::BeginMove() {
  if (m_moving) return;
  m_moving = true;
  onPageChangeStart.Invoke();
}

void PageSnapList::ChangePage(int page) {
  // Both indices are set before the event, so handlers already read the new page.
  m_previous = m_current;
  m_current = page;
  onPageChanged.Invoke(page);
}

}  // namespace engine
