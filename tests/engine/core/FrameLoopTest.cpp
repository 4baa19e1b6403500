// The order of one frame's phases, which every module relies on.
#include <gtest/gtest.h>

#include <functional>

#include "Recorder.h"
#include "engine/core/Runtime.h"
#include "support/LoggedErrors.h"

namespace {

using test::Events;

// Runs whole frames and compares the names that hooks, behaviours and routines append to a shared
// Events list, so the order of that list is the order of execution. PhaseProbe marks the callbacks
// and waits of a frame, while the later behaviours change hooks or destroy objects in the middle
// of a phase. They hold the list by reference and may still write to it during teardown, so a test
// declares it before its Runtime.
class PhaseProbe : public engine::Behaviour {
  ENGINE_COMPONENT(test::PhaseProbe)
  explicit PhaseProbe(Events& events) : m_events(events) {}

 protected:
  void Start() override {
    m_events.push_back("Start");
    StartRoutine(Wait(engine::NextFrame(), "routine:frame"));
    // In the test below both waits end in the second frame: this one right after the physics hook,
    // the other one after the tweens.
    StartRoutine(Wait(engine::NextFixedStep(), "routine:fixed"));
  }
  void FixedUpdate() override {
    m_events.push_back("FixedUpdate");
    // Started from the first fixed step, so it resumes at the end of that same frame. The flag is
    // not reset, which keeps later fixed steps from starting further waits.
    if (!m_waitingForEndOfFrame) StartRoutine(Wait(engine::EndOfFrame(), "routine:endOfFrame"));
    m_waitingForEndOfFrame = true;
  }
  void Update() override { m_events.push_back("Update"); }
  void LateUpdate() override { m_events.push_back("LateUpdate"); }
  void OnDestroy() override { m_events.push_back("OnDestroy"); }

 private:
  // Both parameters are taken by value so that they live in the coroutine's frame; a reference to
  // the caller's temporary string would dangle once the routine is suspended.
  engine::Routine Wait(engine::WaitAwaiter awaiter, std::string name) {
    co_await awaiter;
    m_events.push_back(name);
  }
  Events& m_events;
  bool m_waitingForEndOfFrame = false;
};

TEST(FrameLoop, RunsThePhasesInOrder) {
  Events events;  // outlives the runtime, whose teardown still records
  engine::Runtime runtime;
  using engine::FramePhase;
  // Each hook shows where its phase falls among the callbacks: the expected list has physics after
  // FixedUpdate and updateHook after Update.
  for (auto [phase, name] : {std::pair{FramePhase::Input, "input"},
                             {FramePhase::FixedStep, "physics"},
                             {FramePhase::Update, "updateHook"},
                             {FramePhase::Tweens, "tweens"},
                             {FramePhase::Animation, "animation"},
                             {FramePhase::Render, "render"},
                             {FramePhase::EndOfFrame, "endHook"}})
    runtime.AddHook(phase, [&events, name = std::string(name)] { events.push_back(name); });
  runtime.RegisterScene("Probe", [&](engine::Scene&) {
    auto& probe = engine::GameObject::Create("Probe");
    probe.AddComponent<PhaseProbe>(events);
  });

  runtime.LoadScene("Probe");
  // Frame 1 (1/60 s) runs no fixed step; frame 2 runs the first one.
  runtime.RunFrame(1.0 / 60);
  // One frame of 0.0167 s is short of the 0.02 s step, two make 0.0333 s and pass it. Clearing
  // here leaves just the second frame's events to compare.
  events.clear();
  runtime.RunFrame(1.0 / 60);
  const Events expected{"input",  "FixedUpdate",   "physics",   "routine:fixed", "Update", "updateHook",
                        "tweens", "routine:frame", "animation", "LateUpdate",    "render", "routine:endOfFrame",
                        "endHook"};
  EXPECT_EQ(events, expected);

  // A destroyed object goes at the flush: after LateUpdate, before render.
  events.clear();
  runtime.AddHook(FramePhase::LateUpdate, [&] {
    if (auto* probe = engine::GameObject::Find("Probe")) engine::Destroy(*probe);
  });
  runtime.RunFrame(1.0 / 60);
  const auto destroyed = std::find(events.begin(), events.end(), "OnDestroy");
  const auto render = std::find(events.begin(), events.end(), "render");
  ASSERT_NE(destroyed, events.end());
  EXPECT_LT(destroyed, render);
  EXPECT_TRUE(runtime.TakeErrors().empty());
}

TEST(FrameLoop, FixedStepsFollowGameTimeAndStallsAreCapped) {
  engine::Runtime runtime;
  int steps = 0;
  runtime.AddHook(engine::FramePhase::FixedStep, [&] { ++steps; });
  for (int i = 0; i < 60; ++i) runtime.RunFrame(1.0 / 60);
  EXPECT_EQ(steps, 50);  // one second of 0.02 s steps, no drift from 1/60 frames
  steps = 0;
  runtime.RunFrame(5.0);  // a stall: one frame counts 1/3 s at most
  // A third of a second holds 16.67 steps of 0.02 s, so 16 whole ones run.
  EXPECT_EQ(steps, 16);
  // The cap applies to game time as well: the stall adds 1/3 s to the clock, not 5 s.
  EXPECT_NEAR(runtime.time(), 1.0 + 1.0 / 3, 1e-9);
}

TEST(FrameLoop, ExceptionsAreLoggedAndTheFrameGoesOn) {
  test::ExpectLoggedError("frame hook: boom");
  engine::Runtime runtime;
  bool laterHookRan = false;
  // Added first, so that the second hook can show that the rest of the phase still ran.
  runtime.AddHook(engine::FramePhase::Update, [] { throw std::runtime_error("boom"); });
  runtime.AddHook(engine::FramePhase::Update, [&] { laterHookRan = true; });
  runtime.RunFrame(1.0 / 60);
  EXPECT_TRUE(laterHookRan);
  const auto errors = runtime.TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

// A behaviour with a frame hook of its own while it is enabled, as the
// animator and the particle systems have.
class HookOwner : public engine::Behaviour {
  ENGINE_COMPONENT(test::HookOwner)
  HookOwner(engine::Runtime& runtime, Events& events) : m_runtime(runtime), m_events(events) {}
  // Runs inside the hook, after the object's name is recorded, so the name appears even in the
  // frame in which the action disables its own object. Left empty, the hook just records.
  std::function<void()> onHook;

 protected:
  void OnEnable() override {
    m_token = m_runtime.AddHook(engine::FramePhase::Update, [this] {
      m_events.push_back(gameObject().name());
      if (onHook) onHook();
    });
  }
  // The hook captures this, so it must go whenever the behaviour is disabled; left in place it
  // would keep recording an inactive object and could outlive the behaviour it points to.
  void OnDisable() override { m_runtime.RemoveHook(m_token); }

 private:
  engine::Runtime& m_runtime;
  Events& m_events;
  int m_token = 0;
};

TEST(FrameLoop, HooksChangedDuringTheirPhaseLeaveTheOthersRunning) {
  Events events;  // outlives the runtime, whose end destroys the objects
  engine::Runtime runtime;
  auto& a = engine::GameObject::Create("A").AddComponent<HookOwner>(runtime, events);
  auto& b = engine::GameObject::Create("B").AddComponent<HookOwner>(runtime, events);
  engine::GameObject::Create("C").AddComponent<HookOwner>(runtime, events);
  runtime.RunFrame(1.0 / 60);
  EXPECT_EQ(events, (Events{"A", "B", "C"}));

  // A switches its sibling B off (its hook goes) and brings D in (its hook comes).
  a.onHook = [&] {
    // B's hook is removed while the phase is running and before its turn, so it must not be called
    // any more.
    b.gameObject().SetActive(false);
    engine::GameObject::Create("D").AddComponent<HookOwner>(runtime, events);
  };
  events.clear();
  runtime.RunFrame(1.0 / 60);
  EXPECT_EQ(events, (Events{"A", "C"})) << "C still runs this frame; D first runs at the next";

  // A hook that removes itself and the one after it.
  a.onHook = [&] { a.gameObject().SetActive(false); };
  events.clear();
  runtime.RunFrame(1.0 / 60);
  // If A's removal closed the gap at once, C would slide into A's place and the loop would step on
  // to D, missing C. The expected list rules that out.
  EXPECT_EQ(events, (Events{"A", "C", "D"}));
  events.clear();
  runtime.RunFrame(1.0 / 60);
  EXPECT_EQ(events, (Events{"C", "D"}));
}

// Records its name at each Update and destroys its victim if it has one; with an empty Ref it just
// records.
class SiblingDestroyer : public engine::Behaviour {
  ENGINE_COMPONENT(test::SiblingDestroyer)
  SiblingDestroyer(Events& events, engine::Ref<engine::GameObject> victim) : m_events(events), m_victim(victim) {}

 protected:
  void Update() override {
    m_events.push_back(gameObject().name());
    // The Ref turns false once its object is gone, so later updates do not destroy it again.
    if (m_victim) engine::Destroy(*m_victim);
  }
  void OnDestroy() override { m_events.push_back(gameObject().name() + " destroyed"); }

 private:
  Events& m_events;
  engine::Ref<engine::GameObject> m_victim;
};

TEST(FrameLoop, ASiblingDestroyedDuringUpdateGetsNoUpdateAndTheNextOneStillDoes) {
  Events events;  // outlives the runtime, whose end destroys the objects
  engine::Runtime runtime;
  auto& parent = engine::GameObject::Create("Parent");
  auto& first = engine::GameObject::Create("First", &parent.transform());
  auto& second = engine::GameObject::Create("Second", &parent.transform());
  auto& third = engine::GameObject::Create("Third", &parent.transform());
  first.AddComponent<SiblingDestroyer>(events, engine::Ref<engine::GameObject>(second));
  second.AddComponent<SiblingDestroyer>(events, engine::Ref<engine::GameObject>());
  third.AddComponent<SiblingDestroyer>(events, engine::Ref<engine::GameObject>());
  // Taken before the frame, because the plain reference to Second must not be used once the object
  // is destroyed.
  const engine::Ref<engine::GameObject> handle(second);
  runtime.RunFrame(1.0 / 60);
  // Second is skipped as soon as First destroys it, yet its OnDestroy comes after Third's Update:
  // the object loses its turn at once but is torn down later in the frame.
  EXPECT_EQ(events, (Events{"First", "Third", "Second destroyed"}));
  EXPECT_FALSE(handle);
  EXPECT_EQ(parent.transform().childCount(), 2);
}

}  // namespace
