/*
 * Keeps the list of playing tweens and steps them once per Update, which a runtime hook calls in
 * the Tweens phase. The factories build a tween and pass it to Play, which adds it to the list. A
 * tween placed in a sequence is skipped and dropped from the list at the next Update, since the
 * sequence then holds and drives it.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

Tweens::Tweens(Runtime& runtime)
    : m_runtime(runtime), m_hook(runtime.AddHook(FramePhase::Tweens, [this] { Update(); })) {}

// The hook captures this, so it must not outlast the manager.
Tweens::~Tweens() { m_runtime.RemoveHook(m_hook); }

Tweens& Tweens::Current() { return Runtime::Current().Subsystem<Tweens>(); }

TweenHandle Tweens::Play(std::shared_ptr<Tween> tween) {
  if (!tween) throw std::invalid_argument("Tweens::Play: the tween is empty");
  // Nothing is stepped here, which leaves the caller time to chain settings before the first
  // Update locks them.
  Current().m_tweens.push_back(tween);
  return TweenHandle(tween);
}

SequenceHandle Tweens::NewSequence() {
  auto sequence = std::make_shared<Sequence>();
  Play(sequence);
  // Play's handle knows just the base type; this one adds the timeline calls.
  return SequenceHandle(sequence);
}

TweenHandle Tweens::Fade(const Object& target, std::function<glm::vec4()> getColor,
                         std::function<void(const glm::vec4&)> setColor, float endAlpha, float duration) {
  if (!getColor || !setColor) throw std::invalid_argument("Tweens::Fade: the colour getter and setter must be set");
  return To<float>(
      target, [getColor] { return getColor().a; },
      [getColor, setColor](float alpha) {
        // Reading the colour again at each step keeps red, green and blue changes made by other
        // code.
        glm::vec4 colour = getColor();
        colour.a = alpha;
        setColor(colour);
      },
      endAlpha, duration);
}

TweenHandle Tweens::FillAmount(const Object& target, std::function<float()> getFill,
                               std::function<void(const float&)> setFill, float endValue, float duration) {
  // Only the end is clamped: 1.3 plays to 1, while the start is whatever the getter gives.
  return To<float>(target, std::move(getFill), std::move(setFill), std::clamp(endValue, 0.0f, 1.0f), duration);
}

TweenHandle Tweens::Counter(int from, int to, float duration, std::function<void(int)> onValue) {
  if (!onValue) throw std::invalid_argument("Tweens::Counter: onValue must be set");
  // Without a target the counter runs until it completes or is killed, unless SetTarget ties it to
  // an object later.
  return Play(std::make_shared<ValueTween<int>>(
      ObjectId{}, [from] { return from; }, [onValue](const int& v) { onValue(v); }, to, duration));
}

TweenHandle Tweens::Counter(float from, float to, float duration, std::function<void(float)> onValue) {
  if (!onValue) throw std::invalid_argument("Tweens::Counter: onValue must be set");
  return Play(std::make_shared<ValueTween<float>>(
      ObjectId{}, [from] { return from; }, [onValue](const float& v) { onValue(v); }, to, duration));
}

int Tweens::Kill(const Object& target, bool complete) {
  Tweens& manager = Current();
  int killed = 0;
  // Bounded: a tween made by an OnComplete run here is not one of target's.
  const std::size_t count = manager.m_tweens.size();
  // Killed tweens stay in the list until Update removes them, so a Kill from a callback during
  // Update does not shift its indices.
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<Tween> tween = manager.m_tweens[i];
    // Nested tweens are skipped because Tween::Kill throws for them; a sequence is matched by its
    // own target, not by those of its content.
    if (tween->IsNested() || !tween->IsActive() || tween->target() != target.id()) continue;
    tween->Kill(complete);
    ++killed;
  }
  return killed;
}

void Tweens::Update() {
  const double deltaSeconds = m_runtime.deltaTime();
  // Bounded: tweens made during this step wait for the next one.
  const std::size_t count = m_tweens.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<Tween> tween = m_tweens[i];  // the vector may grow meanwhile
    if (tween->IsNested() || !tween->IsActive()) continue;
    bool stepped = false;
    m_runtime.Guarded("tween", nullptr, [&] {
      tween->Step(deltaSeconds);
      stepped = true;
    });
    // Still false when Step threw: the tween is ended rather than left to fail again every frame.
    // OnUpdate and OnComplete are guarded inside Tween, so their exceptions do not lead here.
    if (!stepped) tween->m_killed = true;
  }
  // Done after the loop so that the indices hold; a nested tween lives on through its sequence's
  // item.
  std::erase_if(m_tweens, [](const std::shared_ptr<Tween>& t) { return t->IsNested() || !t->IsActive(); });
}

}  // namespace engine
