#pragma once
// The shipped first room loaded headless, as a round scene would load it: the
// lobby booted (for the game manager), then a room controller with its holders
// loading the activated room. For tests of what plays in a room.
#include <filesystem>
#include <memory>

#include "engine/core/Runtime.h"
#include "game/content/GameContent.h"
#include "game/round/RoomController.h"
#include "game/scenes/GameScenes.h"
#include "support/TempStore.h"

namespace test {

struct FirstRoom {
  TempStore store;
  std::unique_ptr<game::GameContent> content =
      game::GameContent::Load(std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content");
  std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
  game::RoomController* room = nullptr;

  // Boots the lobby and loads the room; extraChild, when given, is created
  // under the controller before the load (a left-over room model, say).
  void Load(const char* extraChild = nullptr) {
    game::RegisterGameScenes(*runtime, *content);
    runtime->LoadSceneNow("LobbyScene");
    runtime->RunFrame(1.0 / 60);
    auto& object = engine::GameObject::Create("RoomController");
    object.SetActive(false);
    for (const char* holder : {"Items", "Areas", "Springs"}) engine::GameObject::Create(holder, &object.transform());
    if (extraChild) engine::GameObject::Create(extraChild, &object.transform());
    room = &object.AddComponent<game::RoomController>(content->models());
    object.SetActive(true);
    room->LoadRoomTransformMode();
  }
};

}  // namespace test
