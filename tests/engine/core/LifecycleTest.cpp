// Lifecycle callbacks, destroy marking and the flush, handles.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Runtime.h"
#include "support/CaseName.h"

namespace {

using engine::GameObject;
using test::Events;
using test::Recorder;

// One scenario: act drives a live runtime and fills the events, which are then compared with
// expected as a whole. A missing or extra callback therefore fails the case just as a wrong order
// does.
struct LifecycleCase {
  const char* name;
  // A plain function pointer, so the lambdas below cannot capture and reach the runtime through
  // Runtime::Current().
  void (*act)(Events&);
  Events expected;
};

class Lifecycle : public testing::TestWithParam<LifecycleCase> {};

// Enables its targets in its Start.
class Enabler : public engine::Behaviour {
  ENGINE_COMPONENT(test::Enabler)
  explicit Enabler(Events& events) : m_events(events) {}
  // Not owned. Filled after the component is added, since a target may be created later than the
  // enabler, but before the first frame, in which Start reads it.
  std::vector<engine::Behaviour*> targets;

 protected:
  void Start() override {
    // Recorded before the loop, so the OnEnable of each target comes after "enabler.Start" in the
    // events.
    m_events.push_back("enabler.Start");
    for (engine::Behaviour* target : targets) target->SetEnabled(true);
  }

 private:
  Events& m_events;
};

// A disabled recorder on an object of its own.
Recorder& DisabledRecorder(Events& e, const char* name) {
  auto& o = GameObject::Create(name);
  // The object is inactive while the recorder is added and disabled, which holds back both Awake
  // and OnEnable. Activating it afterwards runs Awake alone, so the caller gets a behaviour that
  // is awake, disabled and not started. Adding the recorder to an active object would record an
  // OnEnable first.
  o.SetActive(false);
  auto& r = o.AddComponent<Recorder>(e, name);
  r.SetEnabled(false);
  o.SetActive(true);
  return r;
}

TEST_P(Lifecycle, CallbacksRunInOrder) {
  Events events;  // outlives the runtime, whose teardown still records
  engine::Runtime runtime;
  GetParam().act(events);
  // Compared while the runtime still lives, so what its teardown records is not part of the
  // expected list.
  EXPECT_EQ(events, GetParam().expected);
  EXPECT_TRUE(runtime.TakeErrors().empty());
}

constexpr double kFrame = 1.0 / 60;

INSTANTIATE_TEST_SUITE_P(
    Cases, Lifecycle,
    testing::Values(
        LifecycleCase{"AddedToActiveObject",
                      [](Events& e) {
                        GameObject::Create("A").AddComponent<Recorder>(e, "a");
                        // The marker splits the work: Awake and OnEnable have run inside
                        // AddComponent, while Start waits for the frame.
                        e.push_back("added");
                        engine::Runtime::Current().RunFrame(kFrame);
                      },
                      {"a.Awake", "a.OnEnable", "added", "a.Start", "a.Update"}},
        LifecycleCase{"AddedToInactiveObjectWaitsForActivation",
                      [](Events& e) {
                        auto& o = GameObject::Create("A");
                        o.SetActive(false);
                        o.AddComponent<Recorder>(e, "a");
                        // This frame must leave no event: a component on an inactive object has
                        // not even had its Awake.
                        engine::Runtime::Current().RunFrame(kFrame);
                        e.push_back("activate");
                        o.SetActive(true);
                        engine::Runtime::Current().RunFrame(kFrame);
                      },
                      {"activate", "a.Awake", "a.OnEnable", "a.Start", "a.Update"}},
        LifecycleCase{"DisabledBehaviourAwakesButStartsOnlyWhenEnabled",
                      [](Events& e) {
                        auto& o = GameObject::Create("A");
                        o.SetActive(false);
                        auto& r = o.AddComponent<Recorder>(e, "a");
                        r.SetEnabled(false);
                        o.SetActive(true);
                        // The behaviour is awake but disabled here, so the frame brings neither
                        // Start nor Update. Both come in the first frame after it is enabled.
                        engine::Runtime::Current().RunFrame(kFrame);
                        e.push_back("enable");
                        r.SetEnabled(true);
                        engine::Runtime::Current().RunFrame(kFrame);
                      },
                      {"a.Awake", "enable", "a.OnEnable", "a.Start", "a.Update"}},
        LifecycleCase{"StartsGoInCreationOrderWhateverOrderTheyWereEnabledIn",
                      [](Events& e) {
                        auto& first = GameObject::Create("A");
                        first.SetActive(false);
                        first.AddComponent<Recorder>(e, "a");
                        engine::Runtime::Current().RunFrame(kFrame);
                        GameObject::Create("B").AddComponent<Recorder>(e, "b");
                        // B was enabled first, hence b.Awake and b.OnEnable lead the list. The
                        // recorder of A was created earlier, though, so a.Start still comes before
                        // b.Start, and the updates follow the same order.
                        first.SetActive(true);
                        engine::Runtime::Current().RunFrame(kFrame);
                      },
                      {"b.Awake", "b.OnEnable", "a.Awake", "a.OnEnable", "a.Start", "b.Start", "a.Update", "b.Update"}},
        LifecycleCase{"AStartEnablingAnOlderBehaviourStartsItNextFrameAndANewerOneAtOnce",
                      [](Events& e) {
                        Recorder& older = DisabledRecorder(e, "a");
                        auto& enabler = GameObject::Create("B").AddComponent<Enabler>(e);
                        Recorder& newer = DisabledRecorder(e, "c");
                        // Creation order is a, enabler, c. When the enabler starts, the turn of a
                        // has passed, so a gets OnEnable now but its Start and first Update only
                        // in the next frame. The turn of c is still to come, so it starts and
                        // updates in this same frame.
                        enabler.targets = {&older, &newer};
                        engine::Runtime::Current().RunFrame(kFrame);
                        e.push_back("next frame");
                        engine::Runtime::Current().RunFrame(kFrame);
                      },
                      {"a.Awake", "c.Awake", "enabler.Start", "a.OnEnable", "c.OnEnable", "c.Start", "c.Update",
                       "next frame", "a.Start", "a.Update", "c.Update"}},
        LifecycleCase{"ParentDeactivationDisablesChildren",
                      [](Events& e) {
                        auto& parent = GameObject::Create("P");
                        parent.AddComponent<Recorder>(e, "p");
                        auto& child = GameObject::Create("C", &parent.transform());
                        child.AddComponent<Recorder>(e, "c");
                        e.push_back("deactivate");
                        // Both OnDisable calls happen inside SetActive, parent first. The frame
                        // after it adds nothing, not even a Start, because neither recorder is
                        // enabled by then.
                        parent.SetActive(false);
                        engine::Runtime::Current().RunFrame(kFrame);
                        e.push_back("reactivate");
                        // No frame follows, so the expected list ends with the OnEnable calls and
                        // holds no Start. Awake is not repeated either.
                        parent.SetActive(true);
                      },
                      {"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "deactivate", "p.OnDisable", "c.OnDisable",
                       "reactivate", "p.OnEnable", "c.OnEnable"}},
        LifecycleCase{"DestroyRunsDisableChildrenFirstAndDestroyParentsFirst",
                      [](Events& e) {
                        auto& parent = GameObject::Create("P");
                        parent.AddComponent<Recorder>(e, "p");
                        GameObject::Create("C", &parent.transform()).AddComponent<Recorder>(e, "c");
                        engine::Runtime::Current().RunFrame(kFrame);
                        e.push_back("destroy");
                        // Destroy only marks: nothing is recorded between "destroy" and "marked".
                        // The next frame has no Update for either object and ends with the
                        // callbacks of the flush.
                        engine::Destroy(parent);
                        e.push_back("marked");
                        engine::Runtime::Current().RunFrame(kFrame);
                      },
                      {"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "p.Start", "c.Start", "p.Update", "c.Update",
                       "destroy", "marked", "c.OnDisable", "p.OnDisable", "p.OnDestroy", "c.OnDestroy"}},
        LifecycleCase{"NeverActiveObjectGetsNoOnDestroy",
                      [](Events& e) {
                        auto& o = GameObject::Create("A");
                        // Deactivated before the recorder is added, so its Awake never runs, and a
                        // behaviour that never awoke gets no OnDestroy.
                        o.SetActive(false);
                        o.AddComponent<Recorder>(e, "a");
                        engine::Destroy(o);
                        engine::Runtime::Current().RunFrame(kFrame);
                        e.push_back("done");
                      },
                      {"done"}}),
    test::CaseName());

// A behaviour that destroys its own object in Awake.
class SelfDestroyer : public engine::Behaviour {
  ENGINE_COMPONENT(test::SelfDestroyer)
  explicit SelfDestroyer(Events& events) : m_events(events) {}

 protected:
  // Runs inside AddComponent when the object is active, so the object is already marked when
  // AddComponent returns.
  void Awake() override { engine::Destroy(gameObject()); }
  void Start() override { m_events.push_back("Start"); }
  void Update() override { m_events.push_back("Update"); }

 private:
  Events& m_events;
};

TEST(Destroy, MarksAtOnceAndEmptiesHandlesAtTheFlush) {
  Events events;  // outlives the runtime, whose teardown still records
  engine::Runtime runtime;
  auto& object = GameObject::Create("A");
  auto& recorder = object.AddComponent<Recorder>(events, "a");
  engine::Ref<GameObject> objectRef(object);
  engine::Ref<Recorder> recorderRef(recorder);

  // No frame has run yet, so the recorder has had Awake and OnEnable but its Start is still due.
  // That makes the check for "a.Start" below meaningful.
  engine::Destroy(object);
  EXPECT_TRUE(object.IsMarkedForDestroy());
  EXPECT_TRUE(objectRef) << "still there until the flush";
  runtime.RunFrame(kFrame);
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(recorderRef);
  // Using an emptied handle throws instead of reaching into the destroyed object.
  EXPECT_THROW(recorderRef->enabled(), engine::MissingReference);
  EXPECT_EQ(std::count(events.begin(), events.end(), "a.Start"), 0) << "a marked behaviour never starts";

  // A behaviour destroyed inside its own Awake never starts or updates.
  Events selfEvents;
  GameObject::Create("B").AddComponent<SelfDestroyer>(selfEvents);
  runtime.RunFrame(kFrame);
  EXPECT_TRUE(selfEvents.empty());

  // A reused slot does not revive an old handle.
  for (int i = 0; i < 10; ++i) GameObject::Create("filler");
  // The new objects may take the slot that A left. The handle must stay empty even then, so it
  // cannot go by the slot alone.
  EXPECT_FALSE(objectRef);
}

TEST(Destroy, DelayedDestroyWaitsForGameTime) {
  engine::Runtime runtime;
  auto& object = GameObject::Create("A");
  engine::Ref<GameObject> ref(object);
  engine::Destroy(object, 0.5);
  // 29 frames make about 0.483 seconds of game time, short of the 0.5 asked for. The thirtieth
  // brings it to 0.5, and the object is gone by the end of that frame.
  for (int i = 0; i < 29; ++i) runtime.RunFrame(kFrame);
  EXPECT_TRUE(ref);
  runtime.RunFrame(kFrame);
  EXPECT_FALSE(ref);
}

TEST(Find, SearchesActiveObjectsAndSkipsMarkedOnes) {
  Events events;  // outlives the runtime, whose teardown still records
  engine::Runtime runtime;
  auto& inactive = GameObject::Create("Hidden");
  inactive.AddComponent<Recorder>(events, "hidden");
  // Deactivated after the recorder was added, so a component that has already been awake and
  // enabled is left out too.
  inactive.SetActive(false);
  auto& marked = GameObject::Create("Marked");
  marked.AddComponent<Recorder>(events, "marked");
  // No frame runs in this test, so the object still exists during the searches and only its mark
  // keeps it out.
  engine::Destroy(marked);
  auto& visible = GameObject::Create("Visible");
  auto& wanted = GameObject::Create("Child", &visible.transform()).AddComponent<Recorder>(events, "child");

  EXPECT_EQ(engine::FindObjectOfType<Recorder>(), &wanted);
  EXPECT_EQ(engine::FindObjectsOfType<Recorder>().size(), 1u);
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
  // A child is found by its own name, without the name of its parent.
  EXPECT_EQ(GameObject::Find("Child"), &wanted.gameObject());
}

}  // namespace
