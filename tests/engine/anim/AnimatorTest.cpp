// An animator plays states, follows triggers and fires its events once per pass at their frames.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace {

using engine::Animator;
using engine::GameObject;
using engine::Log;
using testing::ElementsAre;

// Parses a state machine written inline in a test. The name "test.json" only stands in for a file
// name, as no file is read.
std::shared_ptr<const engine::AnimatorController> Controller(std::string_view json) {
  return engine::AnimatorController::Parse(json, "test.json");
}

// Counts the log lines written after the given Log::Count() value that contain the text. Callers
// take the count before the step they examine, so lines logged earlier do not add to it.
std::size_t WarningsSince(std::uint64_t count, std::string_view containing) {
  return Log::LinesSince(count, containing).size();
}

// "Model" with "Body" under it and "Arm" under the body.
struct Model {
  // The members are references to objects that GameObject::Create makes. They are initialised in
  // the order declared, and each one is the parent of the next, so the order must stay.
  GameObject& root = GameObject::Create("Model");
  engine::Transform& body = GameObject::Create("Body", &root.transform()).transform();
  engine::Transform& arm = GameObject::Create("Arm", &body).transform();
};

// Answers the named events by writing "tag:event@frame".
class EventLog : public engine::Behaviour, public engine::AnimationEventReceiver {
  ENGINE_COMPONENT(test::EventLog)
  EventLog(std::vector<std::string>& log, std::string tag, std::vector<std::string> answers)
      : m_log(log), m_tag(std::move(tag)), m_answers(std::move(answers)) {}

  // Registers one handler per answered name. The lambda refers to the string inside m_answers
  // instead of copying it, so that vector must not change once the handlers are registered. The
  // frame number is read when the event fires, not here.
  void RegisterAnimationEvents(engine::AnimationEvents& events) override {
    for (const std::string& name : m_answers)
      events.On(name, [&] { m_log.push_back(m_tag + ":" + name + "@" + std::to_string(engine::Time::frameCount())); });
  }

 private:
  // Shared by reference between components, so one list shows the order in which several receivers
  // were called.
  std::vector<std::string>& m_log;
  std::string m_tag;
  std::vector<std::string> m_answers;
};

TEST(Animator, PlaysStatesAndDrivesJointsFromTheirKeys) {
  engine::Runtime runtime;
  Model model;
  // The rest height 2 lies outside the keyed range 0 to 1, so a return to the rest pose cannot be
  // mistaken for a key.
  model.body.SetLocalPosition({0, 2, 0});
  model.arm.SetLocalPosition({1, 0, 0});
  // Taken before the animator exists, so the warning about the unknown joint "Tail" is counted
  // whenever it is logged.
  const auto before = Log::Count();
  auto& animator = model.root.AddComponent<Animator>(Controller(R"({
    "clips": {
      "Idle": {"length": 1, "joints": {"Body": {"position": [[0, [0, 0, 0]], [1, [0, 1, 0]]]}}},
      "Wave": {"length": 0.5, "joints": {"Arm": {"rotation": [[0, [0, 0, 0]], [0.5, [0, 0, 90]]]},
                                         "Tail": {"scale": [[0, [2, 2, 2]]]}}}
    },
    "layers": [{"states": [{"name": "Idle", "clip": "Idle", "loop": true}, {"name": "Wave", "clip": "Wave"}]}]
  })"));
  auto frame = [&] { runtime.RunFrame(0.25); };
  auto bodyHeight = [&] { return model.body.localPosition().y; };
  auto armAngle = [&] { return model.arm.localEulerAngles().z; };

  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle"));
  frame();
  // A quarter of the way from 0 to 1. The key replaces the rest height of 2; it is not added to
  // it.
  EXPECT_FLOAT_EQ(bodyHeight(), 0.25f);
  // The JSON gives the layer no name, yet the state also answers to a path that starts with "Base
  // Layer".
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Base Layer.Idle"));
  EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.25f);

  animator.Play("Wave");
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle")) << "Play applies at the next animator update";
  frame();
  // 0.25 s into a 0.5 s clip is half of 90 degrees.
  EXPECT_NEAR(armAngle(), 45, 1e-3);
  EXPECT_EQ(model.body.localPosition(), glm::vec3(0, 2, 0)) << "a channel the clip does not key rests";
  frame();
  frame();
  EXPECT_NEAR(armAngle(), 90, 1e-3) << "a clip that does not loop holds its last key";
  // Three frames of 0.25 s over a length of 0.5 s give 1.5: the pose stops at the last key, but
  // the time runs on.
  EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 1.5f);

  // The third argument is a normalized start time: 0.5 plus one frame of 0.25 gives 0.75.
  animator.Play("Idle", 0, 0.5f);
  frame();
  EXPECT_FLOAT_EQ(bodyHeight(), 0.75f);
  frame();
  frame();
  // Two more frames take the time from 0.75 to 1.25. The pose uses the fraction 0.25, while
  // normalizedTime keeps the whole pass.
  EXPECT_FLOAT_EQ(bodyHeight(), 0.25f) << "a looping clip starts over";
  EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 1.25f);
  EXPECT_NEAR(armAngle(), 0, 1e-3);
  EXPECT_EQ(model.arm.localPosition(), glm::vec3(1, 0, 0)) << "channels no clip drives are left alone";
  EXPECT_EQ(WarningsSince(before, "no joint 'Tail'"), 1u);

  // This copy of the shared pointer keeps the controller alive while the animator has none.
  const auto controller = animator.controller();
  animator.SetController(nullptr);
  // No frame runs in between, so SetController itself must put the rest pose back.
  EXPECT_EQ(model.body.localPosition(), glm::vec3(0, 2, 0)) << "a replaced controller leaves the rest pose";
  animator.SetController(controller);
  frame();
  // Had the old time of 1.25 been kept, this frame would have reached 1.5 and a height of 0.5.
  EXPECT_FLOAT_EQ(bodyHeight(), 0.25f) << "and the new one starts over from it";
  EXPECT_TRUE(runtime.TakeErrors().empty());
}

TEST(Animator, FollowsTriggersBoolsAndClipEnds) {
  engine::Runtime runtime;
  Model model;
  // Idle holds the body at height 0 and Run at 1, so the height during a blend is the weight of
  // Run. "Short" moves nothing and lasts two frames of 0.25 s.
  auto& animator = model.root.AddComponent<Animator>(Controller(R"({
    "parameters": {"Run": "bool", "Jump": "trigger", "Wave": "trigger"},
    "clips": {
      "Idle": {"length": 1, "joints": {"Body": {"position": [[0, [0, 0, 0]]]}}},
      "Run": {"length": 1, "joints": {"Body": {"position": [[0, [0, 1, 0]]]}}},
      "Short": {"length": 0.5}
    },
    "layers": [{
      "states": [{"name": "Idle", "clip": "Idle", "loop": true}, {"name": "Run", "clip": "Run", "loop": true},
                 {"name": "Jump", "clip": "Short"}, {"name": "Wave", "clip": "Short"}],
      "transitions": [
        {"from": "*", "to": "Jump", "conditions": {"Jump": true}},
        {"from": "Jump", "to": "Idle", "exitTime": 1},
        {"from": "Idle", "to": "Run", "conditions": {"Run": true}, "duration": 0.5},
        {"from": "Run", "to": "Idle", "conditions": {"Run": false}},
        {"from": "Idle", "to": "Wave", "conditions": {"Wave": true}},
        {"from": "Wave", "to": "Idle", "exitTime": 1}
      ]}]
  })"));
  // Each call runs a frame before it reads the name, so the expectations below form a timeline and
  // cannot be reordered or repeated freely.
  auto state = [&] {
    runtime.RunFrame(0.25);
    return animator.GetCurrentStateInfo(0).name;
  };

  animator.SetBool("Run", true);
  EXPECT_TRUE(animator.GetBool("Run"));
  // This frame only starts the blend. The source stays the current state until the blend is over:
  // 0 s, then 0.25 s, then 0.5 s of 0.5 s, when Run takes its place.
  EXPECT_EQ(state(), "Idle");
  EXPECT_TRUE(animator.IsInTransition(0));
  EXPECT_TRUE(animator.GetNextStateInfo(0).IsName("Run"));
  EXPECT_EQ(state(), "Idle");
  EXPECT_FLOAT_EQ(model.body.localPosition().y, 0.5f) << "half-way through the blend";
  EXPECT_EQ(state(), "Run");
  EXPECT_FALSE(animator.IsInTransition(0));
  EXPECT_FLOAT_EQ(model.body.localPosition().y, 1);

  animator.SetTrigger("Wave");  // nothing from Run tests it: it waits
  animator.SetTrigger("Jump");
  animator.SetTrigger("Jump");  // still one jump
  animator.SetBool("Run", false);
  // With Run false, the transition from Run to Idle could be taken too, but the one from any state
  // wins. It has no duration, so Jump is current in the same frame.
  EXPECT_EQ(state(), "Jump");
  EXPECT_EQ(state(), "Jump");
  // Jump was entered at time 0 and has played 0.25 s of 0.5 s. A trigger still set would have
  // entered it again and put the time back to 0.
  EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.5f) << "the trigger was used up";
  EXPECT_EQ(state(), "Idle") << "left at the clip's end";
  EXPECT_EQ(state(), "Wave") << "the waiting trigger fires once a transition tests it";

  // Set and reset before any frame runs, so Idle finds no trigger when Wave has ended and stays
  // for the last check.
  animator.SetTrigger("Wave");
  animator.ResetTrigger("Wave");
  EXPECT_EQ(state(), "Wave");
  EXPECT_EQ(state(), "Idle");
  EXPECT_EQ(state(), "Idle");

  const auto before = Log::Count();
  animator.SetTrigger("Fly");
  // "Jump" is a trigger: the call warns and does not set it, or the next frame would enter Jump.
  animator.SetBool("Jump", true);
  animator.Play("Fly");
  EXPECT_EQ(state(), "Idle");
  EXPECT_EQ(WarningsSince(before, "parameter 'Fly' does not exist"), 1u);
  EXPECT_EQ(WarningsSince(before, "parameter 'Jump' is not a bool"), 1u);
  EXPECT_EQ(WarningsSince(before, "no state 'Fly' in layer 0"), 1u);
  EXPECT_TRUE(runtime.TakeErrors().empty());
}

TEST(Animator, FiresEventsOncePerPassAtTheirFrames) {
  engine::Runtime runtime;
  Model model;
  std::vector<std::string> log;
  // "a" is added before "b" and is called first for "Middle". "child" sits on the body and never
  // appears in the log, as events go to receivers on the animator's own object.
  model.root.AddComponent<EventLog>(log, "a", std::vector<std::string>{"Begin", "Middle", "Early", "Done"});
  model.root.AddComponent<EventLog>(log, "b", std::vector<std::string>{"Middle"});
  model.body.gameObject().AddComponent<EventLog>(log, "child", std::vector<std::string>{"Begin", "Middle", "End"});
  const auto before = Log::Count();
  // The events of "Loop" are listed out of time order on purpose; they must fire by time.
  auto& animator = model.root.AddComponent<Animator>(Controller(R"({
    "clips": {
      "Loop": {"length": 1, "events": [{"time": 1, "name": "End"}, {"time": 0, "name": "Begin"},
                                       {"time": 0.3, "name": "Middle"}]},
      "Once": {"length": 0.5, "events": [{"time": 0.2, "name": "Early"}, {"time": 0.5, "name": "Done"}]}
    },
    "layers": [{"states": [{"name": "Loop", "clip": "Loop", "loop": true}, {"name": "Once", "clip": "Once"}]}]
  })"));
  auto frames = [&](int count) {
    for (int i = 0; i < count; ++i) runtime.RunFrame(0.1);
  };

  // Frame n ends at clip time n/10: 0.3 is reached at frame 3, the loop's end
  // at frame 10, where the next pass begins.
  frames(20);
  EXPECT_THAT(log, ElementsAre("a:Begin@1", "a:Middle@3", "b:Middle@3", "a:Begin@10", "a:Middle@13", "b:Middle@13",
                               "a:Begin@20"));
  // "End" is passed at frames 10 and 20 but warned about once. The child's answer to it does not
  // count as a receiver.
  EXPECT_EQ(WarningsSince(before, "Animation event 'End' on 'Model' has no receiver"), 1u);

  log.clear();
  animator.Play("Once");
  frames(10);
  animator.Play("Once", 0, 0.5f);
  frames(3);
  // "Once" starts in frame 21, so 0.2 s is reached in frame 22 and 0.5 s in frame 25. The second
  // Play starts at 0.25 s, beyond "Early", and passes 0.5 s in frame 33.
  EXPECT_THAT(log, ElementsAre("a:Early@22", "a:Done@25", "a:Done@33"));

  log.clear();
  animator.Play("Loop");
  model.root.SetActive(false);
  frames(5);
  model.root.SetActive(true);
  frames(1);
  // Frames 34 to 38 pass while the object is inactive. The Play requested before them is kept and
  // applied in frame 39.
  EXPECT_THAT(log, ElementsAre("a:Begin@39")) << "an inactive animator stands still";
  EXPECT_TRUE(runtime.TakeErrors().empty());
}

// Played a million passes a frame, a loop fires the events of a few and skips the rest.
TEST(Animator, AFrameBoundsTheWorkOfALoopHoweverFastItPlays) {
  engine::Runtime runtime;
  Model model;
  std::vector<std::string> log;
  model.root.AddComponent<EventLog>(log, "a", std::vector<std::string>{"Begin"});
  auto& animator = model.root.AddComponent<Animator>(Controller(R"({
    "clips": {"Loop": {"length": 1, "events": [{"time": 0, "name": "Begin"}]}},
    "layers": [{"states": [{"name": "Loop", "clip": "Loop", "loop": true, "speed": 100}]}]
  })"));
  // Multiplied by the state's own speed of 100 this is 1e7, so a frame of 0.1 s covers a million
  // passes of the 1 s clip.
  animator.SetSpeed(1e5f);
  runtime.RunFrame(0.1);
  runtime.RunFrame(0.1);
  // The limit covers both frames together.
  EXPECT_LE(log.size(), 12u);
  EXPECT_GE(log.size(), 2u) << "each frame still fires its passes' events";
}

}  // namespace
