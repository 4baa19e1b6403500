#include "engine/tween/Sequence.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// The timeline is reached through the ease from frame times and float
// durations, so a position meant to be exactly an item's start can miss it by
// a rounding error (the same tolerance as a tween's end).
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

Sequence::Sequence() : Tween(0, {}) { SetEase(Ease::Linear); }

void Sequence::Append(std::shared_ptr<Tween> tween) { Place(duration(), std::move(tween), "Append"); }

void Sequence::Join(std::shared_ptr<Tween> tween) { Place(m_lastPlaced, std::move(tween), "Join"); }

void Sequence::Insert(float atSeconds, std::shared_ptr<Tween> tween) {
  if (!(atSeconds >= 0))
    throw std::invalid_argument("Insert: the time must be >= 0 seconds, not " + std::to_string(atSeconds));
  Place(atSeconds, std::move(tween), "Insert");
}

void Sequence::AppendInterval(float seconds) {
  CheckUnlocked("AppendInterval");
  if (!(seconds >= 0))
    throw std::invalid_argument("AppendInterval: the interval must be >= 0 seconds, not " + std::to_string(seconds));
  m_lastPlaced = duration();
  SetDuration(duration() + seconds);
}

void Sequence::AppendCallback(std::function<void()> callback) {
  CheckUnlocked("AppendCallback");
  if (!callback) throw std::invalid_argument("AppendCallback: the callback is empty");
  m_lastPlaced = duration();
  m_items.push_back({m_lastPlaced, m_lastPlaced, nullptr, std::move(callback)});
}

void Sequence::Place(double at, std::shared_ptr<Tween> tween, const char* what) {
  CheckUnlocked(what);
  const std::string name(what);
  if (!tween) throw std::invalid_argument(name + ": the tween is empty (it may have ended already)");
  if (tween.get() == this) throw std::invalid_argument(name + ": a sequence cannot contain itself");
  if (tween->IsNested()) throw std::logic_error(name + ": the tween already belongs to a sequence");
  if (tween->HasStarted() || !tween->IsActive())
    throw std::logic_error(name + ": the tween has already started or ended");
  if (tween->loops() < 0)
    throw std::invalid_argument(name + ": a tween that loops for ever cannot be part of a sequence");
  const double start = at + tween->delay();
  const double end = start + tween->FullDuration();
  tween->m_nested = true;
  tween->m_sequence = weak_from_this();
  tween->m_locked = tween->m_delayDone = true;
  m_items.push_back({start, end, std::move(tween), nullptr});
  m_lastPlaced = start;
  SetDuration(std::max(duration(), end));
}

void Sequence::Render(double easedFraction) {
  const double to = easedFraction * duration();
  if (to >= m_position)
    PlayForward(m_position, to);
  else
    PlayBackward(m_position, to);
  m_position = to;
}

// Forward from `from` (excluded) to `to`: items in the order they were placed.
void Sequence::PlayForward(double from, double to) {
  for (Item& item : m_items) {
    if (item.callback) {
      const double at = item.start - kTimeEpsilon;
      if (from < at && at <= to) RunCallback("sequence callback", item.callback);
    } else if (item.start - kTimeEpsilon <= to && from < item.end - kTimeEpsilon) {
      item.tween->GoTo(std::min(to, item.end) - item.start);
    }
    if (!IsActive()) return;  // a callback killed (or completed) the sequence
  }
}

// Backward from `from` (excluded) to `to`: items in reverse order, so that the
// first of several tweens on one value leaves its start value.
void Sequence::PlayBackward(double from, double to) {
  for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
    Item& item = *it;
    if (item.callback) {
      const double at = item.start + kTimeEpsilon;
      if (to <= at && at < from) RunCallback("sequence callback", item.callback);
    } else if (to <= item.end + kTimeEpsilon && item.start + kTimeEpsilon < from) {
      item.tween->GoTo(std::max(to, item.start) - item.start);
    }
    if (!IsActive()) return;
  }
}

void Sequence::BeginLoop(LoopType type) {
  if (type != LoopType::Restart) return;  // Yoyo turns round where it is
  for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
    if (it->tween && it->tween->m_startedUp) it->tween->GoTo(0);
  m_position = -1;
}

}  // namespace engine
