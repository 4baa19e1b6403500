#pragma once
// Tween: the base of everything the tween manager plays, a value tween or a
// sequence. It owns the timeline: an optional delay, then loops of `duration`
// seconds, each following the ease; a Yoyo loop plays the previous one
// backwards (the same ease mirrored in time).
//
// Life of a tween: created (settings may still change), first update (settings
// are locked), end of the delay (start-up: a value tween captures its start
// value here), then one step per frame; after the last loop OnComplete runs
// once and the tween is gone. Forever loops never complete. A tween with a
// target ends silently, without callbacks, once its target is destroyed.
// A zero-length tween completes at its first update, whatever its loops.
//
// Tweens are made by Tweens::To and the shortcuts, and reached through
// TweenHandle; callbacks that throw are logged and the tween goes on.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class Sequence;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Settings. Loops and delay throw std::logic_error once the tween has had
  // its first update or belongs to a sequence; the rest may change any time.
  void SetEase(Ease ease, int flashCount = 1, float period = 0);
  // loops: a count (0 counts as 1) or -1 for ever.
  void SetLoops(int loops, LoopType type);
  void SetDelay(float seconds);
  void SetTarget(ObjectId target);
  void SetOnComplete(std::function<void()> callback) { m_onComplete = std::move(callback); }
  void SetOnUpdate(std::function<void()> callback) { m_onUpdate = std::move(callback); }

  // Stops the tween where it is; with complete, it first jumps to its end and
  // runs OnComplete (a forever tween is only stopped). Killing a tween that is
  // part of a sequence throws std::logic_error: kill the sequence.
  void Kill(bool complete = false);

  // Neither completed nor killed, and for a tween in a sequence: its sequence is active.
  bool IsActive() const;
  bool HasStarted() const { return m_locked; }
  bool IsNested() const { return m_nested; }
  ObjectId target() const { return m_target; }
  double duration() const { return m_duration; }
  double delay() const { return m_delay; }
  int loops() const { return m_loops; }
  LoopType loopType() const { return m_loopType; }
  // Delay excluded; infinite for a forever tween.
  double FullDuration() const;

 protected:
  Tween(float duration, ObjectId target);

  void SetDuration(double duration) { m_duration = duration; }
  // Start-up, at the tween's first step after its delay.
  virtual void Startup() {}
  // Shows the tween at an eased fraction of its loop (after the Yoyo mirror).
  virtual void Render(double easedFraction) = 0;
  // A new loop begins (not the first one).
  virtual void BeginLoop(LoopType) {}

  bool TargetIsGone() const;
  // Runs a game callback, logging (not propagating) what it throws.
  static void RunCallback(const char* what, const std::function<void()>& callback);

 private:
  friend class Tweens;
  friend class Sequence;

  // One frame of a tween that is not in a sequence.
  void Step(double deltaSeconds);
  // Moves the timeline to elapsed seconds after the delay (clamped to the full duration).
  void GoTo(double elapsed);
  void RenderLoop(int64_t loop, double position);
  void CheckUnlocked(const char* what) const;

  double m_duration;
  double m_delay = 0;
  int m_loops = 1;
  LoopType m_loopType = LoopType::Restart;
  Ease m_ease = kDefaultEase;
  int m_flashCount = 1;
  double m_period = 0;
  ObjectId m_target;
  std::function<void()> m_onComplete, m_onUpdate;

  bool m_locked = false;  // had its first update, or belongs to a sequence
  bool m_startedUp = false;
  bool m_delayDone = false;
  bool m_completed = false;
  bool m_killed = false;
  double m_delayElapsed = 0;
  double m_elapsed = 0;  // after the delay
  int64_t m_loop = 0;    // current loop
  bool m_nested = false;
  std::weak_ptr<const Tween> m_sequence;  // when nested
};

}  // namespace engine
