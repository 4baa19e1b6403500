// Routines: where they resume, how they stop, and the routine that ends its
// own object while it runs.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Runtime.h"
#include "support/Frames.h"
#include "support/LoggedErrors.h"

namespace {

using engine::GameObject;
using engine::Routine;
using test::Events;

// Sixty of these frames make one second; the frame numbers expected below count on it.
constexpr double kFrame = 1.0 / 60;

class Host : public engine::Behaviour {
  ENGINE_COMPONENT(test::Host)
};

struct Fixture : testing::Test {
  Events events;  // outlives the runtime, whose teardown still records
  engine::Runtime runtime;
  // Initialised after runtime, because members are built in declaration order, so the object is
  // created while a runtime exists.
  Host& host = GameObject::Create("Host").AddComponent<Host>();

  void Frames(int n) { test::Frames(n, kFrame); }
  // Stamps an event with the frame count, as in "next@1", so that comparing the log checks the
  // frame of each step as well as the order.
  std::string Mark(const std::string& what) { return what + "@" + std::to_string(runtime.frameCount()); }
};

using RoutineResumption = Fixture;

TEST_F(RoutineResumption, ResumesAtTheFrameItsWaitAllows) {
  bool open = false;
  // Kept as a named local, like the other routines here: a coroutine lambda reads its captures
  // through the closure object, so a temporary closure would dangle after the first suspension.
  auto child = [this]() -> Routine {
    events.push_back(Mark("child-start"));
    co_await engine::NextFrame();
    events.push_back(Mark("child-end"));
  };
  auto routine = [&]() -> Routine {
    events.push_back(Mark("first"));
    co_await engine::NextFrame();
    events.push_back(Mark("next"));
    co_await engine::WaitForSeconds(1);
    events.push_back(Mark("second"));
    co_await engine::WaitUntil([&] { return open; });
    events.push_back(Mark("until"));
    co_await child();
    events.push_back(Mark("after-child"));
    co_await engine::WaitWhile([&] { return open; });
    events.push_back(Mark("while"));
  };
  host.StartRoutine(routine());
  EXPECT_EQ(events, Events{"first@0"}) << "the first step runs inside StartRoutine";
  // Frame 1 ends NextFrame, and the one-second wait that starts there takes 60 more frames, hence
  // "second@61".
  Frames(61);
  open = true;
  // Frame 62 sees the flag and starts the child in the same step; frame 63 ends the child, resumes
  // the parent and begins WaitWhile while the flag is still set.
  Frames(2);
  open = false;
  Frames(2);
  EXPECT_EQ(events, (Events{"first@0", "next@1", "second@61", "until@62", "child-start@62", "child-end@63",
                            "after-child@63", "while@64"}));
}

TEST_F(RoutineResumption, DeactivationStopsRoutinesButDisablingDoesNot) {
  test::ExpectLoggedError("couldn't be started because the game object 'Host' is inactive");
  int ticks = 0;
  auto ticker = [&]() -> Routine {
    for (;;) {
      ++ticks;
      co_await engine::NextFrame();
    }
  };
  auto handle = host.StartRoutine(ticker());
  host.SetEnabled(false);
  Frames(2);
  // One tick ran inside StartRoutine and one in each of the two frames, although the behaviour was
  // disabled.
  EXPECT_EQ(ticks, 3);
  host.gameObject().SetActive(false);
  EXPECT_FALSE(handle.IsRunning());
  host.gameObject().SetActive(true);
  Frames(2);
  EXPECT_EQ(ticks, 3) << "a stopped routine is not resumed on reactivation";

  auto second = host.StartRoutine(ticker());
  host.StopRoutine(second);
  Frames(1);
  EXPECT_EQ(ticks, 4);
  // The object is active again here, so the check rests on StopRoutine having ended the second
  // routine.
  EXPECT_FALSE(host.gameObject().activeInHierarchy() && second.IsRunning());

  host.gameObject().SetActive(false);
  // This refused start logs the error announced at the top of the test and returns a handle that
  // tests false.
  EXPECT_FALSE(host.StartRoutine(ticker())) << "an inactive object cannot start routines";
}

TEST_F(RoutineResumption, RoutineThatEndsItsOwnObjectFinishesItsStep) {
  // As the win panel does when it leaves the round from its own routine.
  auto leave = [&]() -> Routine {
    co_await engine::NextFrame();
    host.gameObject().SetActive(false);
    events.push_back("after-deactivate");  // the step goes on
    co_await engine::NextFrame();
    events.push_back("never");
  };
  host.StartRoutine(leave());
  Frames(3);
  EXPECT_EQ(events, Events{"after-deactivate"});

  // Reactivated first, since an inactive object would refuse the next routine.
  host.gameObject().SetActive(true);
  auto destroyOwn = [&]() -> Routine {
    // Runs inside StartRoutine, as part of the first step; the step still reaches its co_await,
    // and the routine is not resumed after that.
    engine::Destroy(host.gameObject());
    events.push_back("after-destroy");
    co_await engine::NextFrame();
    events.push_back("never");
  };
  host.StartRoutine(destroyOwn());
  Frames(3);
  EXPECT_EQ(events, (Events{"after-deactivate", "after-destroy"}));
  EXPECT_TRUE(runtime.TakeErrors().empty());
}

TEST_F(RoutineResumption, FixedStepAndRealtimeWaits) {
  auto routine = [&]() -> Routine {
    co_await engine::NextFixedStep();
    events.push_back(Mark("fixed"));
    co_await engine::WaitForSecondsRealtime(0.5);
    events.push_back(Mark("realtime"));
  };
  host.StartRoutine(routine());
  Frames(40);
  // The half second counts from frame 2, where the fixed-step wait ended: 30 frames later is frame
  // 32.
  EXPECT_EQ(events, (Events{"fixed@2", "realtime@32"}));
}

// Children that end in their first step hand back to the parent without
// nesting (a long loop of them must not deepen the stack); one that waits
// resumes its parent in the step it ends; one that throws ends the chain.
TEST_F(RoutineResumption, AwaitedChildrenHandBackToTheirParent) {
  test::ExpectLoggedError("child failed");  // the throwing child, below
  int instantRuns = 0;
  auto instant = [&]() -> Routine {
    // The count also arms the failing child below, which throws once it is above zero.
    ++instantRuns;
    co_return;
  };
  auto waiting = [this]() -> Routine {
    co_await engine::NextFrame();
    events.push_back(Mark("child-end"));
  };
  auto failing = [&]() -> Routine {
    // The count is 200000 by the time this runs, so it throws. The co_return makes the lambda a
    // coroutine, so the exception arises inside the awaited child and not in a plain function
    // call.
    if (instantRuns > 0) throw std::runtime_error("child failed");
    co_return;
  };
  auto routine = [&]() -> Routine {
    for (int i = 0; i < 200000; ++i) co_await instant();
    events.push_back(Mark("after-instant"));
    co_await waiting();
    events.push_back(Mark("after-waiting"));
    co_await failing();
    events.push_back(Mark("after-failing"));
  };
  host.StartRoutine(routine());
  Frames(3);
  EXPECT_EQ(instantRuns, 200000);
  EXPECT_EQ(events, (Events{"after-instant@0", "child-end@1", "after-waiting@1"}));
  // The exception passes from the child through its parent, yet it is logged once for the whole
  // chain.
  const auto errors = runtime.TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("child failed"), std::string::npos);
}

TEST_F(RoutineResumption, AThrowingRoutineIsLoggedAndEnds) {
  test::ExpectLoggedError("routine failed");
  auto routine = [&]() -> Routine {
    co_await engine::NextFrame();
    throw std::runtime_error("routine failed");
  };
  host.StartRoutine(routine());
  // The throw happens in frame 1; it must end up in the error log and not escape from running the
  // frames.
  Frames(2);
  const auto errors = runtime.TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("routine failed"), std::string::npos);
}

}  // namespace
