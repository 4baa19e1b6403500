// Scene loads: when they apply, the asynchronous hold at 0.9, persistence.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

namespace {

using engine::GameObject;
using test::Events;
using test::Recorder;

constexpr double kFrame = 1.0 / 60;

// Registers two scenes, each building one root object with a Recorder that bears the scene's name.
// The events thus tell which scene was torn down or started, and in what order.
struct Scenes : testing::Test {
  Events events;  // outlives the runtime, whose teardown still records
  engine::Runtime runtime;
  Scenes() {
    for (const char* name : {"Lobby", "Round"})
      runtime.RegisterScene(name, [this, name](engine::Scene&) {
        GameObject::Create(std::string(name) + "Root").AddComponent<Recorder>(events, name);
      });
  }
};

TEST_F(Scenes, LoadReplacesTheActiveSceneNextFrameOldObjectsFirst) {
  runtime.LoadSceneNow("Lobby");
  auto& keeper = GameObject::Create("Keeper");
  engine::DontDestroyOnLoad(keeper);
  // Drops the start-up events of Lobby, so that the list below holds the switch alone.
  events.clear();

  engine::SceneManager::LoadScene("Round");
  // LoadScene only requests the change. The old scene stays active until the next frame runs.
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Lobby");
  runtime.RunFrame(kFrame);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Round");
  EXPECT_EQ(events, (Events{"Lobby.OnDisable", "Lobby.OnDestroy", "Round.Awake", "Round.OnEnable", "Round.Start",
                            "Round.Update"}));
  EXPECT_EQ(GameObject::Find("Keeper"), &keeper) << "persistent objects survive loads";
  // DontDestroyOnLoad moves the object into the runtime's own persistent scene, which is why
  // replacing Lobby does not touch it.
  EXPECT_EQ(&keeper.scene(), &runtime.persistentScene());
}

TEST_F(Scenes, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  runtime.LoadSceneNow("Lobby");
  auto load = engine::SceneManager::LoadSceneAsync("Round");
  // Set before the first frame, as the load could otherwise activate the scene before the hold is
  // in place.
  load->allowSceneActivation = false;
  float last = 0;
  for (int i = 0; i < 10; ++i) {
    runtime.RunFrame(kFrame);
    // Progress may stand still but must not fall. Ten frames are enough for it to reach the hold.
    EXPECT_GE(load->progress, last);
    last = load->progress;
  }
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(load->isDone);
  EXPECT_EQ(GameObject::Find("RoundRoot"), nullptr) << "nothing of the new scene exists before activation";
  EXPECT_NE(GameObject::Find("LobbyRoot"), nullptr);

  load->allowSceneActivation = true;
  // One frame is enough to finish the held load: it builds the new scene and removes the old one.
  runtime.RunFrame(kFrame);
  EXPECT_TRUE(load->isDone);
  EXPECT_FLOAT_EQ(load->progress, 1.f);
  EXPECT_NE(GameObject::Find("RoundRoot"), nullptr);
  EXPECT_EQ(GameObject::Find("LobbyRoot"), nullptr);
}

TEST_F(Scenes, UnknownSceneIsAnError) {
  // The name is checked in the call itself. No frame is run here, so an error raised later would
  // not be seen.
  EXPECT_THROW(engine::SceneManager::LoadScene("Nowhere"), std::invalid_argument);
}

}  // namespace
