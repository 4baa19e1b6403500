/*
 * Forwards settings and timeline calls to a tween held by weak pointer, so a handle does not keep
 * its tween alive. The setters go through Get, which throws unless the tween is active, and return
 * the handle for chaining. SequenceHandle keeps a second weak pointer to the same object, typed as
 * Sequence, and checks the tweens it places with Placeable.
 */
#include "engine/tween/TweenHandle.h"

#include <stdexcept>
#include <string>

namespace engine {

bool TweenHandle::IsActive() const {
  auto tween = m_tween.lock();
  return tween && tween->IsActive();
}

Tween& TweenHandle::Get(const char* what) const {
  auto tween = m_tween.lock();
  if (!tween || !tween->IsActive())
    throw std::logic_error(std::string(what) +
                           ": the tween behind this handle has ended, was killed or was never made");
  return *tween;  // owned by the tween manager or a sequence, which outlive this call
}

TweenHandle& TweenHandle::SetEase(Ease ease, int flashCount, float period) {
  Get("SetEase").SetEase(ease, flashCount, period);
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops) {
  Tween& tween = Get("SetLoops");
  // Passing the tween's own type back keeps a Yoyo set earlier in the chain.
  tween.SetLoops(loops, tween.loopType());
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  Get("SetLoops").SetLoops(loops, type);
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  Get("SetDelay").SetDelay(seconds);
  return *this;
}

TweenHandle& TweenHandle::SetTarget(const Object& target) {
  // Only the id is stored, so the handle's tween does not hold the object.
  Get("SetTarget").SetTarget(target.id());
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  Get("OnComplete").SetOnComplete(std::move(callback));
  return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
  Get("OnUpdate").SetOnUpdate(std::move(callback));
  return *this;
}

void TweenHandle::Kill(bool complete) {
  // Skips Get, so a dead handle does nothing, though a live tween inside a sequence still throws.
  // The locked pointer keeps the tween alive while its callbacks run.
  if (auto tween = m_tween.lock()) tween->Kill(complete);
}

Sequence& SequenceHandle::GetSequence(const char* what) const {
  // Get throws first when the sequence is gone; both pointers come from one sequence, so the lock
  // below succeeds.
  Get(what);
  return *m_sequence.lock();
}

std::shared_ptr<Tween> SequenceHandle::Placeable(const TweenHandle& tween, const char* what) {
  // The tween to place must still be alive: an empty or dead handle is a fault.
  auto locked = tween.m_tween.lock();
  if (!locked || !locked->IsActive())
    throw std::invalid_argument(std::string(what) + ": the tween to place has ended, was killed or was never made");
  // Returned as a shared pointer because the sequence's item takes a share of ownership.
  return locked;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
  GetSequence("Append").Append(Placeable(tween, "Append"));
  return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
  GetSequence("Join").Join(Placeable(tween, "Join"));
  return *this;
}

SequenceHandle& SequenceHandle::Insert(float atSeconds, const TweenHandle& tween) {
  // The tween's own delay is added to this time: inserted at 2 with a delay of 0.5, it starts at
  // 2.5.
  GetSequence("Insert").Insert(atSeconds, Placeable(tween, "Insert"));
  return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
  GetSequence("AppendInterval").AppendInterval(seconds);
  return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
  GetSequence("AppendCallback").AppendCallback(std::move(callback));
  return *this;
}

}  // namespace engine
