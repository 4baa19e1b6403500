/*
 * Runs a tween's timeline. Step takes one frame's time, uses up the delay and passes the rest to
 * GoTo, which turns elapsed time into a loop and a position in it; RenderLoop then applies Yoyo
 * and the ease and calls the subclass's Render. Kill and Sequence call GoTo directly, without the
 * delay. Rendering and callbacks can kill the tween, so m_killed is tested again after them.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Frame times are sums of doubles and durations come as floats: a tween of
// 0.4 s played in frames of 1/60 s must complete on the 24th.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

Tween::Tween(float duration, ObjectId target) : m_duration(duration), m_target(target) {
  // The negated comparison also rejects NaN, which a plain duration < 0 would let through.
  if (!(duration >= 0) || std::isinf(duration))
    throw std::invalid_argument("tween: the duration must be a finite number of seconds >= 0, not " +
                                std::to_string(duration));
}

void Tween::SetEase(Ease ease, int flashCount, float period) {
  // Runs before the fields are written, so that a rejected ease leaves the old one in place.
  Evaluate(ease, 0, flashCount, period);  // throws for bad flash parameters
  m_ease = ease;
  m_flashCount = flashCount;
  m_period = period;
}

void Tween::SetLoops(int loops, LoopType type) {
  CheckUnlocked("SetLoops");
  if (loops < -1)
    throw std::invalid_argument("SetLoops: loops must be a count or -1 for ever, not " + std::to_string(loops));
  // From here m_loops is either -1 or at least 1.
  m_loops = loops == 0 ? 1 : loops;
  m_loopType = type;
}

void Tween::SetDelay(float seconds) {
  CheckUnlocked("SetDelay");
  if (!(seconds >= 0))
    throw std::invalid_argument("SetDelay: the delay must be >= 0 seconds, not " + std::to_string(seconds));
  m_delay = seconds;
}

void Tween::SetTarget(ObjectId target) {
  CheckUnlocked("SetTarget");
  m_target = target;
}

void Tween::CheckUnlocked(const char* what) const {
  if (m_locked)
    throw std::logic_error(
        std::string(what) +
        ": the tween has already started or belongs to a sequence; set it up before its first update");
}

double Tween::FullDuration() const {
  return m_loops < 0 ? std::numeric_limits<double>::infinity() : m_duration * m_loops;
}

bool Tween::IsActive() const {
  if (m_killed) return false;
  // A nested tween ignores its own completion, because the sequence may play it again in a later
  // loop; it lives as long as its sequence does.
  if (!m_nested) return !m_completed;
  auto sequence = m_sequence.lock();
  return sequence && sequence->IsActive();
}

// A default id means no target, which never counts as gone.
bool Tween::TargetIsGone() const { return m_target != ObjectId{} && !Object::IsLive(m_target); }

void Tween::RunCallback(const char* what, const std::function<void()>& callback) {
  if (callback) Runtime::Current().Guarded(what, nullptr, callback);
}

void Tween::Kill(bool complete) {
  if (m_nested) throw std::logic_error("Kill: this tween belongs to a sequence; kill the sequence instead");
  if (!IsActive()) return;
  if (complete && m_loops > 0) {
    // GoTo skips Step, so the lock and the end of the delay are set here.
    m_locked = m_delayDone = true;
    GoTo(FullDuration());
  }
  // Set after GoTo, which returns at once on a killed tween and would skip the jump to the end.
  m_killed = true;
}

void Tween::Step(double deltaSeconds) {
  if (!IsActive()) return;
  m_locked = true;
  if (TargetIsGone()) {
    m_killed = true;
    return;
  }
  if (!m_delayDone) {
    // Time left over after the delay is played in the same step.
    m_delayElapsed += deltaSeconds;
    // With a delay of 0.5 and steps of 0.2, the third step reaches 0.6 and plays the 0.1 left
    // over. The tolerance can end the delay slightly early, hence the max with 0 below.
    if (m_delayElapsed + kTimeEpsilon < m_delay) return;
    deltaSeconds = std::max(0.0, m_delayElapsed - m_delay);
    m_delayDone = true;
  }
  GoTo(m_elapsed + deltaSeconds);
}

void Tween::GoTo(double elapsed) {
  if (m_killed) return;
  if (TargetIsGone()) {
    m_killed = true;
    return;
  }
  // Start-up comes before the first render, so a start value is read before this tween has changed
  // it.
  if (!m_startedUp) {
    m_startedUp = true;
    Startup();
  }
  // Testing for zero length first also keeps the divisions by m_duration below from dividing by
  // zero.
  const bool complete = m_duration <= 0 || (m_loops > 0 && elapsed >= FullDuration() - kTimeEpsilon);
  int64_t loop;
  double position;
  if (complete) {
    // Three loops end in loop 2; a zero-length forever tween, with m_loops at -1, ends in loop 0.
    loop = std::max(m_loops, 1) - 1;
    position = m_duration;
    elapsed = m_duration <= 0 ? 0 : FullDuration();
  } else {
    elapsed = std::max(elapsed, 0.0);
    // With a duration of 0.4 and three loops, 0.9 elapsed is loop 2 at position 0.1.
    loop = static_cast<int64_t>(std::floor(elapsed / m_duration));
    position = elapsed - static_cast<double>(loop) * m_duration;
  }
  // Forward, every loop passed is finished, so that a sequence runs what lies
  // in it; backward (only inside a sequence) the tween jumps.
  m_loop = std::min(m_loop, loop);
  // A step from loop 0 to loop 2 first renders loops 0 and 1 at their ends.
  while (m_loop < loop) {
    RenderLoop(m_loop, m_duration);
    if (m_killed) return;
    ++m_loop;
    BeginLoop(m_loopType);
  }
  RenderLoop(loop, position);
  m_elapsed = elapsed;
  if (m_killed) return;
  RunCallback("tween OnUpdate", m_onUpdate);
  if (m_killed) return;
  const bool completedNow = complete && !m_completed;
  // Stored before OnComplete runs, so a Kill from that callback finds a top-level tween already
  // ended. A sequence that moves back clears it, and the next arrival at the end runs OnComplete
  // again.
  m_completed = complete;
  if (completedNow) RunCallback("tween OnComplete", m_onComplete);
}

void Tween::RenderLoop(int64_t loop, double position) {
  double x = m_duration > 0 ? position / m_duration : 1;
  // Mirrored before the ease is applied: a quarter into loop 1, x is 0.75.
  if (m_loopType == LoopType::Yoyo && loop % 2 != 0) x = 1 - x;
  Render(Evaluate(m_ease, x, m_flashCount, m_period));
}

}  // namespace engine
