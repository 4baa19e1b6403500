// The order of one frame's phases, which every module relies on.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Runtime.h"
#include "support/LoggedErrors.h"

namespace {

using test::Events;

class PhaseProbe : public engine::Behaviour {
  ENGINE_COMPONENT(test::PhaseProbe)
  explicit PhaseProbe(Events& events) : m_events(events) {}

 protected:
  void Start() override {
    m_events.push_back("Start");
    StartRoutine(Wait(engine::NextFrame(), "routine:frame"));
    StartRoutine(Wait(engine::NextFixedStep(), "routine:fixed"));
  }
  void FixedUpdate() override {
    m_events.push_back("FixedUpdate");
    if (!m_waitingForEndOfFrame) StartRoutine(Wait(engine::EndOfFrame(), "routine:endOfFrame"));
    m_waitingForEndOfFrame = true;
  }
  void Update() override { m_events.push_back("Update"); }
  void LateUpdate() override { m_events.push_back("LateUpdate"); }
  void OnDestroy() override { m_events.push_back("OnDestroy"); }

 private:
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
  for (auto [phase, name] : {std::pair{FramePhase::Input, "input"}, {FramePhase::FixedStep, "physics"},
                             {FramePhase::Update, "updateHook"}, {FramePhase::Tweens, "tweens"},
                             {FramePhase::Animation, "animation"}, {FramePhase::Render, "render"},
                             {FramePhase::EndOfFrame, "endHook"}})
    runtime.AddHook(phase, [&events, name = std::string(name)] { events.push_back(name); });
  runtime.RegisterScene("Probe", [&](engine::Scene&) {
    auto& probe = engine::GameObject::Create("Probe");
    probe.AddComponent<PhaseProbe>(events);
  });

  runtime.LoadScene("Probe");
  // Frame 1 (1/60 s) runs no fixed step; frame 2 runs the first one.
  runtime.RunFrame(1.0 / 60);
  events.clear();
  runtime.RunFrame(1.0 / 60);
  const Events expected{"input",  "FixedUpdate", "physics",   "routine:fixed", "Update", "updateHook",
                        "tweens", "routine:frame", "animation", "LateUpdate", "render", "routine:endOfFrame",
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
  EXPECT_EQ(steps, 16);
  EXPECT_NEAR(runtime.time(), 1.0 + 1.0 / 3, 1e-9);
}

TEST(FrameLoop, ExceptionsAreLoggedAndTheFrameGoesOn) {
  test::ExpectLoggedError("frame hook: boom");
  engine::Runtime runtime;
  bool laterHookRan = false;
  runtime.AddHook(engine::FramePhase::Update, [] { throw std::runtime_error("boom"); });
  runtime.AddHook(engine::FramePhase::Update, [&] { laterHookRan = true; });
  runtime.RunFrame(1.0 / 60);
  EXPECT_TRUE(laterHookRan);
  const auto errors = runtime.TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

}  // namespace
