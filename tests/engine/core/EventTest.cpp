#include "engine/core/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(EventTest, HandlerRemovedDuringARaiseIsNotCalledAfterItsRemoval) {
  Event<int> event;
  std::vector<std::string> calls;
  EventToken self = 0;
  EventToken last = 0;
  self = event += [&](int value) {
    event -= self;
    event -= last;
    // Still running after removing itself: its captures must stay alive.
    calls.push_back("self " + std::to_string(value));
  };
  event += [&](int value) { calls.push_back("middle " + std::to_string(value)); };
  last = event += [&](int value) { calls.push_back("last " + std::to_string(value)); };

  event.Invoke(1);
  event.Invoke(2);

  EXPECT_THAT(calls, ElementsAre("self 1", "middle 1", "middle 2"));
  EXPECT_EQ(event.Count(), 1u);
  EXPECT_FALSE(event.Unsubscribe(self));
}

TEST(EventTest, HandlerAddedDuringARaiseIsFirstCalledByTheNextRaise) {
  struct Counts {
    bool added = false;
    int addedCalls = 0;
  } counts;
  Event<> event;
  // Two references keep this handler small enough to live inside its std::function, so a
  // store that moved its handlers while growing would pull it from under its own call.
  event += [&event, &counts] {
    if (counts.added) return;
    for (int i = 0; i < 64; ++i) event += [&counts] { ++counts.addedCalls; };
    counts.added = true;
  };

  event.Invoke();
  EXPECT_EQ(counts.addedCalls, 0);
  event.Invoke();
  EXPECT_EQ(counts.addedCalls, 64);
}

TEST(EventTest, ClearDuringARaiseStopsTheRemainingHandlers) {
  Event<> event;
  int laterCalls = 0;
  event += [&] { event.Clear(); };
  event += [&] { ++laterCalls; };

  event.Invoke();
  event.Invoke();

  EXPECT_EQ(laterCalls, 0);
  EXPECT_EQ(event.Count(), 0u);
}

}  // namespace
}  // namespace engine
