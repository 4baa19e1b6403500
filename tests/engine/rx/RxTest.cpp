// Observables: properties, subjects, operators, frame sources, lifetimes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "support/Frames.h"

namespace {

using engine::CompositeDisposable;
using engine::Disposable;
using engine::GameObject;
using engine::Observable;
using engine::ReactiveProperty;
using engine::Subject;

// Pins down when subscribers are called and when they stop being called. Properties replay their
// current value inside Subscribe and then publish changes, while subjects replay nothing; Where
// and Select build streams on either. Tests record the calls in a vector or counter and compare
// the exact sequence, including disposals and sets made from inside a callback. The FrameSources
// tests run a real Runtime to fix the frame in which ticks start and end, and this is the frame
// length they use.
constexpr double kFrame = 1.0 / 60;

enum class State { Init, Playing, Won };

TEST(ReactivePropertyTest, PublishesTheCurrentValueAtOnceAndThenOnlyChanges) {
  ReactiveProperty<State> state(State::Init);
  std::vector<State> seen;
  auto subscription = state.Subscribe([&](State s) { seen.push_back(s); });
  EXPECT_EQ(seen, std::vector<State>{State::Init}) << "the current value comes inside Subscribe";

  state.SetValue(State::Init);
  state.SetValue(State::Playing);
  state.SetValue(State::Playing);
  // The value is equal, so SetValue would stay silent as it did just above; this call publishes it
  // anyway and gives the third entry.
  state.SetValueAndForceNotify(State::Playing);
  EXPECT_EQ(seen, (std::vector<State>{State::Init, State::Playing, State::Playing}));

  subscription.Dispose();
  state.SetValue(State::Won);
  EXPECT_EQ(seen.size(), 3u);
}

TEST(ReactivePropertyTest, VectorsCompareExactly) {
  ReactiveProperty<glm::vec3> position(glm::vec3(1, 0, 0));
  int published = 0;
  auto subscription = position.Subscribe([&](const glm::vec3&) { ++published; });
  position.SetValue(glm::vec3(1, 0, 0));
  // One publish comes from Subscribe and one from here. A comparison with a tolerance would
  // swallow a difference of a millionth and leave the count at 1.
  position.SetValue(glm::vec3(1.000001f, 0, 0));
  EXPECT_EQ(published, 2);
}

TEST(ReactivePropertyTest, DisposeEndsPublishingForGood) {
  ReactiveProperty<bool> moving(false);
  std::vector<bool> seen;
  auto subscription = moving.Subscribe([&](bool v) { seen.push_back(v); });
  moving.Dispose();
  moving.SetValue(true);
  EXPECT_TRUE(moving.Value()) << "the value is still stored";
  // Subscribing to a disposed property does not replay the stored value, and the handle comes back
  // already disposed.
  auto late = moving.Subscribe([&](bool v) { seen.push_back(v); });
  EXPECT_EQ(seen, std::vector<bool>{false});
  EXPECT_TRUE(late.IsDisposed());
}

TEST(ReactivePropertyTest, SubscribersMayDisposeDuringAPublish) {
  ReactiveProperty<int> amount(0);
  std::vector<std::string> calls;
  // Declared ahead of its subscription so that the first callback can refer to it. The callback
  // dereferences it at value 1, by which time it has been filled.
  std::optional<Disposable> second;
  auto first = amount.Subscribe([&](int v) {
    calls.push_back("first " + std::to_string(v));
    if (v == 1) second->Dispose();  // a later subscriber of the same publish
  });
  second = amount.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });
  // Declared before the assignment because the callback captures it in order to dispose itself.
  Disposable self;
  self = amount.Subscribe([&](int v) {
    calls.push_back("self " + std::to_string(v));
    if (v == 2) self.Dispose();
  });
  amount.SetValue(1);
  amount.SetValue(2);
  amount.SetValue(3);
  // "second 1" is absent because the first subscriber ended it earlier in the same publish. "self
  // 2" is present because that callback was already running when it disposed itself.
  EXPECT_EQ(calls, (std::vector<std::string>{"first 0", "second 0", "self 0", "first 1", "self 1", "first 2", "self 2",
                                             "first 3"}));
}

TEST(ReactivePropertyTest, ASubscriberMayDisposeThePropertyItselfEvenInItsFirstCall) {
  // A walk along a road: each "stopped" sends the character to the next point,
  // after the last one the property is disposed; with no points that happens
  // in the first call, inside Subscribe.
  for (int points : {0, 2}) {
    ReactiveProperty<bool> moving(false);
    // Starts at -1 so that the first call, made inside Subscribe, counts as 0. With two points,
    // calls 0 and 1 each make a move and call 2 disposes the property; with none, call 0 does.
    int counter = -1, moves = 0;
    auto walk = moving.Where([](bool m) { return !m; }).Subscribe([&](bool) {
      if (++counter == points)
        moving.Dispose();
      else
        ++moves;
    });
    // The cap of five rounds ends the loop even if the property never gets disposed.
    for (int step = 0; step < 5 && !moving.IsDisposed(); ++step) {
      moving.SetValue(true);  // the character runs, then arrives
      moving.SetValue(false);
    }
    EXPECT_EQ(moves, points);
    EXPECT_TRUE(moving.IsDisposed());
    // With two points the handle still reads as not disposed although its property is: disposing
    // the source does not mark handles given out before.
    EXPECT_EQ(walk.IsDisposed(), points == 0) << "disposed in its first call: nothing was subscribed";
  }
}

TEST(ReactivePropertyTest, ANestedSetLetsLaterSubscribersSeeTheNewestValue) {
  ReactiveProperty<int> value(0);
  std::vector<int> later;
  auto clamp = value.Subscribe([&](int v) {
    // Sets the value while 50 is still being published. The inner publish gives the watcher 10,
    // then the outer one resumes and passes the current 10 instead of its own 50.
    if (v > 10) value.SetValue(10);
  });
  auto watcher = value.Subscribe([&](int v) { later.push_back(v); });
  value.SetValue(50);
  EXPECT_EQ(later, (std::vector<int>{0, 10, 10})) << "never 50 after 10: the last value heard is the current one";
}

TEST(SubjectTest, IsHotAndAddsSubscribersForTheNextPublish) {
  Subject<int> subject;
  subject.OnNext(1);
  std::vector<int> seen;
  std::optional<Disposable> added;
  auto first = subject.Subscribe([&](int v) {
    seen.push_back(v);
    // Subscribes in the middle of publishing 2, so the new subscriber first hears 3; an entry of
    // 102 would mean it had joined the running publish.
    if (!added) added = subject.Subscribe([&](int w) { seen.push_back(100 + w); });
  });
  EXPECT_TRUE(seen.empty()) << "no replay";
  subject.OnNext(2);
  subject.OnNext(3);
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 103}));
  EXPECT_TRUE(subject.HasObservers());
}

TEST(StreamTest, WhereAndSelectChainAndEachSubscriptionIsItsOwn) {
  Subject<int> numbers;
  // Describes a chain without subscribing to anything. Both subscriptions below start from it, and
  // disposing the first must leave the second running, which is why 6 reaches b alone.
  auto evensAsText = numbers.Where([](int v) { return v % 2 == 0; }).Select([](int v) { return std::to_string(v); });
  std::vector<std::string> a, b;
  auto first = evensAsText.Subscribe([&](const std::string& s) { a.push_back(s); });
  auto second = evensAsText.Where([](const std::string& s) { return s != "2"; }).Subscribe([&](const std::string& s) {
    b.push_back(s);
  });
  for (int i = 1; i <= 4; ++i) numbers.OnNext(i);
  first.Dispose();
  numbers.OnNext(6);
  EXPECT_EQ(a, (std::vector<std::string>{"2", "4"}));
  EXPECT_EQ(b, (std::vector<std::string>{"4", "6"}));
}

TEST(StreamTest, SubscriptionsMayOutliveTheirSource) {
  Disposable subscription;
  std::optional<engine::Stream<int>> stream;
  {
    ReactiveProperty<int> property(1);
    subscription = property.Subscribe([](int) {});
    // Both the handle and the derived stream outlive the property, which is destroyed at the end
    // of this block.
    stream = property.Select([](int v) { return v * 2; });
  }
  subscription.Dispose();
  int calls = 0;
  // With its source gone the stream calls nobody and returns a handle that is already disposed.
  EXPECT_TRUE(stream->Subscribe([&](int) { ++calls; }).IsDisposed());
  EXPECT_EQ(calls, 0);
}

TEST(CompositeDisposableTest, ClearKeepsTheGroupUsableDisposeClosesIt) {
  std::vector<int> disposed;
  // Makes a disposable that records its number when disposed, so the vector shows both the order
  // and any double disposal.
  auto item = [&](int n) { return Disposable([&disposed, n] { disposed.push_back(n); }); };
  CompositeDisposable group;
  group.Add(item(1));
  group.Add(item(2));
  group.Clear();
  EXPECT_EQ(disposed, (std::vector<int>{1, 2})) << "in insertion order";
  group.Add(item(3));
  EXPECT_EQ(group.Count(), 1u);
  group.Dispose();
  // A closed group does not keep the item: it disposes it at once and the count stays at 0.
  group.Add(item(4));
  EXPECT_EQ(disposed, (std::vector<int>{1, 2, 3, 4})) << "added after Dispose: disposed at once";
  EXPECT_EQ(group.Count(), 0u);
  group.Dispose();
  EXPECT_EQ(disposed.size(), 4u) << "each item is disposed once";
}

struct FrameSources : testing::Test {
  engine::Runtime runtime;
  void Frames(int n) { test::Frames(n, kFrame); }
};

TEST_F(FrameSources, EveryUpdateStartsTheFrameAfterTheSubscription) {
  // Runs frame 1 before subscribing, so the first tick falls in frame 2. The tick value still
  // starts at 0, as it counts from the subscription and not from the runtime.
  Frames(1);
  std::vector<std::pair<int64_t, uint64_t>> ticks;  // value, frame
  auto subscription =
      Observable::EveryUpdate().Subscribe([&](int64_t n) { ticks.emplace_back(n, runtime.frameCount()); });
  Frames(3);
  subscription.Dispose();
  Frames(1);
  EXPECT_EQ(ticks, (std::vector<std::pair<int64_t, uint64_t>>{{0, 2}, {1, 3}, {2, 4}}));
}

class SubscribesInUpdate : public engine::Behaviour {
  ENGINE_COMPONENT(test::SubscribesInUpdate)
 public:
  std::vector<uint64_t> frames;
  Disposable subscription;

 protected:
  void Update() override {
    // A default-made handle counts as disposed, so the first Update subscribes and later ones find
    // it live and leave it alone.
    if (subscription.IsDisposed())
      subscription = Observable::EveryUpdate().Subscribe(
          [this](int64_t) { frames.push_back(engine::Runtime::Current().frameCount()); });
  }
};

TEST_F(FrameSources, EveryUpdateFromInsideUpdateAlsoWaitsForTheNextFrame) {
  auto& behaviour = GameObject::Create("Subscriber").AddComponent<SubscribesInUpdate>();
  Frames(3);
  // The subscription is made during frame 1, and of the three frames only 2 and 3 tick.
  EXPECT_EQ(behaviour.frames, (std::vector<uint64_t>{2, 3}));
}

TEST_F(FrameSources, EveryFixedUpdateTicksOncePerFixedStep) {
  int ticks = 0;
  auto subscription = Observable::EveryFixedUpdate().Subscribe([&](int64_t) { ++ticks; });
  runtime.RunFrame(0.1);  // five fixed steps
  EXPECT_EQ(ticks, 5);
  // Shorter than one fixed step, and the frame before left too little time over to complete one.
  runtime.RunFrame(0.01);  // none
  EXPECT_EQ(ticks, 5);
  subscription.Dispose();
  runtime.RunFrame(0.1);
  EXPECT_EQ(ticks, 5);
}

TEST_F(FrameSources, AddToDisposesAtTheDestroyFlushNotOnDeactivation) {
  auto& object = GameObject::Create("Panel");
  int ticks = 0;
  // The handle is not kept here; AddTo ties the subscription to the object's lifetime.
  Observable::EveryUpdate().Subscribe([&](int64_t) { ++ticks; }).AddTo(object);
  Frames(2);
  EXPECT_EQ(ticks, 2);
  object.SetActive(false);
  Frames(1);
  EXPECT_EQ(ticks, 3) << "deactivation does not dispose";

  ReactiveProperty<int> amount(0);
  std::vector<int> seen;
  amount.Subscribe([&](int v) { seen.push_back(v); }).AddTo(object);
  engine::Destroy(object);
  // Destroy has been called but no frame has run since, so the object still exists and its
  // subscriber hears 1.
  amount.SetValue(1);
  EXPECT_EQ(seen, (std::vector<int>{0, 1})) << "a destroyed object keeps its subscriptions until the flush";
  Frames(1);
  amount.SetValue(2);
  Frames(1);
  EXPECT_EQ(seen, (std::vector<int>{0, 1}));
  // Two frames, then one while inactive, then the frame that flushes make 4; the last frame adds
  // none.
  EXPECT_EQ(ticks, 4) << "the frame of the flush still ticks: the flush comes after the tick";
  EXPECT_TRUE(runtime.TakeErrors().empty());
}

TEST_F(FrameSources, AddToAGoneOrNeverActiveObjectStillDisposes) {
  ReactiveProperty<int> amount(0);
  int calls = 0;
  auto& dormant = GameObject::Create("Dormant");
  // Switched off before any frame has run, so the object is destroyed without having been active
  // in one.
  dormant.SetActive(false);
  auto& component = GameObject::Create("Gone").transform();
  engine::Ref<engine::Transform> gone(component);
  amount.Subscribe([&](int) { ++calls; }).AddTo(dormant);
  engine::Destroy(dormant);
  engine::Destroy(component.gameObject());
  Frames(1);
  // The next line needs a reference whose target is really gone, so the test stops here if the
  // flush has not cleared it.
  ASSERT_FALSE(gone);
  // The callback still gets the current value inside Subscribe; the subscription then ends, as
  // there is no object left to end it later.
  amount.Subscribe([&](int) { ++calls; }).AddTo(gone);
  EXPECT_EQ(calls, 2) << "each got the current value";
  amount.SetValue(1);
  EXPECT_EQ(calls, 2) << "both subscriptions ended";
}

}  // namespace
