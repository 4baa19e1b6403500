// Every sprite the game's screens name has a painter once the game's sprites
// are registered: the loading screen, the lobby (shop and panels) and a runner
// round's HUD are built as the game builds them, every image in them (shown
// or not) is read, and so are the pictures the behaviours switch to. A new
// screen with a misspelt name would otherwise draw a blank rounded box. The
// skins' and rooms' pictures are made from their models and left out here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/gles/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "game/lobby/LobbyHomePanel.h"
#include "game/manager/GameManager.h"
#include "game/scenes/GameScenes.h"
#include "game/sprites/GameSprites.h"
#include "support/Frames.h"
#include "support/TempStore.h"

namespace {

constexpr double kFrame = 1.0 / 60;

void CollectSprites(const engine::Transform& node, std::set<std::string>& sprites) {
  if (const auto* image = node.gameObject().GetComponent<engine::Image>(); image && !image->sprite().empty())
    sprites.insert(image->sprite());
  for (int i = 0; i < node.childCount(); ++i) CollectSprites(node.GetChild(i), sprites);
}

bool PicturedFromModels(const std::string& name) {
  return name.starts_with("Avatar_") || name.starts_with("Room_") || name.starts_with("Progress_");
}

struct GameSprites : testing::Test {
  test::TempStore store;
  std::unique_ptr<game::GameContent> content =
      game::GameContent::Load(std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content");
  std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
  std::set<std::string> named;

  void CollectLoadedScenes() {
    std::vector<engine::Scene*> scenes = runtime->loadedScenes();
    scenes.push_back(&runtime->persistentScene());
    for (const engine::Scene* scene : scenes)
      for (const engine::GameObject* root : scene->roots()) CollectSprites(root->transform(), named);
  }
  void Frames(int count) { test::Frames(count, kFrame); }
};

TEST_F(GameSprites, EveryPictureTheScreensNameIsPainted) {
  game::RegisterGameScenes(*runtime, *content);
  runtime->LoadSceneNow("LoadingScene");
  CollectLoadedScenes();
  runtime->LoadSceneNow("LobbyScene");
  Frames(1);
  CollectLoadedScenes();
  const engine::GameObject* lobby = engine::GameObject::Find("LobbyHomeUIScene");
  ASSERT_NE(lobby, nullptr);
  const auto* panel = lobby->transform().Find("LobbyHomePanel")->gameObject().GetComponent<game::LobbyHomePanel>();
  named.insert(panel->_adsColorButton);
  named.insert(panel->_nonAdsColorButton);
  for (const std::string& picture : content->resources.ListImageBuyButton->listImage) named.insert(picture);
  for (const auto& [key, settings] : content->resources.AllRoomSettings) named.insert(settings->room.specialItemSprite);

  game::GameManager& manager = game::GameManager::Instance();
  manager.StateMachine().Fire(manager.LoadGameRoundTrigger(), std::string("Game"));
  Frames(5);
  ASSERT_NE(engine::GameObject::Find("GameRoundRunnerUIScene"), nullptr);
  CollectLoadedScenes();
  for (const char* expected : {"RoundedButton", "HideButton", "StopCountdown", "JoystickRing", "Button_Equipped"})
    EXPECT_TRUE(named.contains(expected)) << expected << ": the screens were not all read";

  auto& sprites = runtime->Subsystem<engine::SpriteLibrary>();
  game::RegisterGameSprites(sprites, *content);
  for (const std::string& name : named) {
    if (name.empty() || PicturedFromModels(name)) continue;
    EXPECT_TRUE(sprites.Has(name)) << "no painter for \"" << name << "\"";
    const engine::SpriteImage& image = sprites.Get(name);
    bool drawn = false;
    for (std::size_t i = 3; i < image.rgba.size() && !drawn; i += 4) drawn = image.rgba[i] > 128;
    EXPECT_TRUE(drawn) << "\"" << name << "\" paints nothing";
  }
}

}  // namespace
