// The singleton bases: creation on demand, duplicates, registration order,
// and scene singletons across loads.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "services/singleton/Singleton.h"

namespace test {

struct Counts {
  int awakes = 0;
  int starts = 0;
};
// Global because the singleton base creates the manager itself, leaving a test no chance to hand
// it a counter.
Counts g_counts;

// OnAwake and Start count separately, so a test can tell a duplicate that was stopped before its
// set-up from one stopped only before its first frame.
class Manager : public services::GameSingleton<Manager> {
  ENGINE_COMPONENT(test::Manager)
  void OnAwake() override { ++g_counts.awakes; }

 protected:
  void Start() override { ++g_counts.starts; }
};

class RoundController : public services::SceneSingleton<RoundController> {
  ENGINE_COMPONENT(test::RoundController)
};

// Looks the manager up in its own creation step, before the manager's own ran.
class EarlyCaller : public engine::Behaviour {
  ENGINE_COMPONENT(test::EarlyCaller)

 protected:
  void Awake() override { found = &Manager::Instance(); }

 public:
  Manager* found = nullptr;
};

// Only looks, in its creation step.
class EarlyObserver : public engine::Behaviour {
  ENGINE_COMPONENT(test::EarlyObserver)

 protected:
  void Awake() override { seen = Manager::Peek(); }

 public:
  Manager* seen = nullptr;
};

}  // namespace test

namespace {

using engine::GameObject;
using test::Manager;

struct Singletons : testing::Test {
  engine::Runtime runtime;
  // The counts outlive each test's runtime, so they start again from zero here.
  Singletons() { test::g_counts = {}; }
};

TEST_F(Singletons, InstanceCreatesANamedPersistentObjectOnce) {
  Manager& first = Manager::Instance();
  EXPECT_EQ(first.gameObject().name(), "Singleton_test::Manager");
  EXPECT_EQ(&first.gameObject().scene(), &runtime.persistentScene());
  EXPECT_EQ(&Manager::Instance(), &first);
  EXPECT_EQ(test::g_counts.awakes, 1);
}

TEST_F(Singletons, ADuplicateRemovesItsOwnObjectAndNeverAwakesOrStarts) {
  Manager& first = Manager::Instance();
  auto& duplicateObject = GameObject::Create("Duplicate");
  duplicateObject.AddComponent<Manager>();
  // The Ref turns false once its object is destroyed. It is taken before the frame because the
  // plain reference must not be used afterwards.
  engine::Ref<GameObject> duplicate(duplicateObject);
  // The frame carries out the duplicate's removal and runs the first manager's Start, so one start
  // in all means the duplicate had none.
  runtime.RunFrame(1.0 / 60);
  EXPECT_FALSE(duplicate);
  EXPECT_EQ(test::g_counts.awakes, 1);
  EXPECT_EQ(test::g_counts.starts, 1);
  EXPECT_EQ(&Manager::Instance(), &first);
}

TEST_F(Singletons, FoundBeforeItsCreationStepItIsRegisteredButNotMadePersistent) {
  // Both objects become active together; the caller's Awake runs first and
  // finds the manager, whose own creation step then sees it registered.
  auto& root = GameObject::Create("Scene root");
  // Under an inactive root the children's Awake calls wait until SetActive(true), which lets both
  // components exist before either one wakes.
  root.SetActive(false);
  auto& caller = GameObject::Create("Caller", &root.transform()).AddComponent<test::EarlyCaller>();
  auto& manager = GameObject::Create("Manager", &root.transform()).AddComponent<Manager>();
  root.SetActive(true);
  EXPECT_EQ(caller.found, &manager);
  // Being registered by the caller's lookup must not make the manager take itself for a duplicate
  // and skip OnAwake.
  EXPECT_EQ(test::g_counts.awakes, 1);
  EXPECT_NE(&manager.gameObject().scene(), &runtime.persistentScene());
}

TEST_F(Singletons, PeekSeesOnlyAManagerThatExistsAndNeverCreatesOne) {
  EXPECT_EQ(Manager::Peek(), nullptr);
  // An object count of zero shows that the Peek above made nothing, not even an object without a
  // manager.
  EXPECT_EQ(runtime.objectCount(), 0u);

  // Not registered yet: the observer's creation step runs before the manager's.
  auto& root = GameObject::Create("Scene root");
  root.SetActive(false);
  auto& observer = GameObject::Create("Observer", &root.transform()).AddComponent<test::EarlyObserver>();
  auto& manager = GameObject::Create("Manager", &root.transform()).AddComponent<Manager>();
  root.SetActive(true);
  // Peek also finds a manager that exists but has not yet registered itself.
  EXPECT_EQ(observer.seen, &manager);
  EXPECT_EQ(Manager::Peek(), &manager);

  // Destroying the root takes the manager with it, and the frame carries that out. Peek must then
  // give null rather than the old pointer.
  engine::Destroy(root);
  runtime.RunFrame(1.0 / 60);
  EXPECT_EQ(Manager::Peek(), nullptr);
  EXPECT_EQ(runtime.objectCount(), 0u);
  // After the loss Instance() creates a new manager, recognisable by the name it gives to objects
  // it makes itself.
  EXPECT_EQ(Manager::Instance().gameObject().name(), "Singleton_test::Manager");
}

TEST_F(Singletons, SceneSingletonFollowsTheLoadedScene) {
  // The builder runs at each load, so loading the same scene again makes a second controller.
  runtime.RegisterScene("Round",
                        [](engine::Scene&) { GameObject::Create("Controller").AddComponent<test::RoundController>(); });
  runtime.LoadSceneNow("Round");
  engine::Ref<test::RoundController> first(test::RoundController::Instance());
  // Unlike LoadSceneNow, this load is carried out by the frame that follows.
  runtime.LoadScene("Round");
  runtime.RunFrame(1.0 / 60);
  EXPECT_FALSE(first);
  test::RoundController* second = &test::RoundController::Instance();
  // The builder's object name shows that the controller was found in the new scene and not made on
  // demand.
  EXPECT_EQ(second->gameObject().name(), "Controller");
  EXPECT_EQ(test::RoundController::Peek(), second);
}

}  // namespace
