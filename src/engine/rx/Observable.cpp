#include "engine/rx/Observable.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {

// The runtime's frame and fixed-step ticks, published from two frame hooks.
class FrameTicks {
 public:
  explicit FrameTicks(Runtime& runtime)
      : m_runtime(runtime),
        m_updateHook(runtime.AddHook(FramePhase::Tweens, [this] { frames->Invoke(); })),
        m_fixedHook(runtime.AddHook(FramePhase::FixedStep, [this] { fixedSteps->Invoke(); })) {}
  ~FrameTicks() {
    m_runtime.RemoveHook(m_updateHook);
    m_runtime.RemoveHook(m_fixedHook);
  }
  FrameTicks(const FrameTicks&) = delete;
  FrameTicks& operator=(const FrameTicks&) = delete;

  std::shared_ptr<Event<>> frames = std::make_shared<Event<>>();
  std::shared_ptr<Event<>> fixedSteps = std::make_shared<Event<>>();

 private:
  Runtime& m_runtime;
  int m_updateHook, m_fixedHook;
};

// A source that counts the ticks of one event of FrameTicks, skipping those of
// the frame (or fixed step) in which the subscription was made; clock tells
// which frame or step is current.
template <class SelectTicks, class Clock>
Stream<int64_t> CountTicks(SelectTicks ticksOf, Clock clock) {
  return Stream<int64_t>([ticksOf, clock](Stream<int64_t>::Observer onNext) {
    Runtime& runtime = Runtime::Current();
    const uint64_t subscribedAt = clock(runtime);
    std::function<void()> tick = [&runtime, clock, subscribedAt, count = int64_t{0},
                                  onNext = std::move(onNext)]() mutable {
      if (clock(runtime) > subscribedAt) onNext(count++);
    };
    return detail::Attach(ticksOf(runtime.Subsystem<FrameTicks>()), std::move(tick));
  });
}

}  // namespace

Stream<int64_t> Observable::EveryUpdate() {
  return CountTicks([](FrameTicks& ticks) { return ticks.frames; }, [](const Runtime& r) { return r.frameCount(); });
}

Stream<int64_t> Observable::EveryFixedUpdate() {
  return CountTicks([](FrameTicks& ticks) { return ticks.fixedSteps; },
                    [](const Runtime& r) { return r.fixedStepCount(); });
}

}  // namespace engine
