#pragma once
// TweenHandle: a weak handle to a playing tween, with its settings as a chain:
//
//   DOScale(button, 1.1f, 0.4f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
//
// It reads as dead (false) once the tween has completed or was killed. Kill on
// a dead handle does nothing; any other setting on one throws std::logic_error.
// SequenceHandle adds the timeline calls; place the content first, then the
// settings, which return a plain TweenHandle.
#include <functional>
#include <memory>

#include "engine/tween/Sequence.h"

namespace engine {

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<Tween> tween) : m_tween(std::move(tween)) {}

  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }

  TweenHandle& SetEase(Ease ease, int flashCount = 1, float period = 0);
  // Keeps the current loop type (Restart unless set).
  TweenHandle& SetLoops(int loops);
  TweenHandle& SetLoops(int loops, LoopType type);
  TweenHandle& SetDelay(float seconds);
  // Ties a tween made without a target (a counter, a sequence) to an object.
  TweenHandle& SetTarget(const Object& target);
  TweenHandle& OnComplete(std::function<void()> callback);
  TweenHandle& OnUpdate(std::function<void()> callback);
  void Kill(bool complete = false);

 protected:
  Tween& Get(const char* what) const;

 private:
  friend class SequenceHandle;  // takes the tweens it places
  std::weak_ptr<Tween> m_tween;
};

class SequenceHandle : public TweenHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<Sequence> sequence) : TweenHandle(sequence), m_sequence(std::move(sequence)) {}

  SequenceHandle& Append(const TweenHandle& tween);
  SequenceHandle& Join(const TweenHandle& tween);
  SequenceHandle& Insert(float atSeconds, const TweenHandle& tween);
  SequenceHandle& AppendInterval(float seconds);
  SequenceHandle& AppendCallback(std::function<void()> callback);

 private:
  Sequence& GetSequence(const char* what) const;
  static std::shared_ptr<Tween> Placeable(const TweenHandle& tween, const char* what);
  std::weak_ptr<Sequence> m_sequence;
};

}  // namespace engine
