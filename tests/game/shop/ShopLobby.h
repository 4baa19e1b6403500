#pragma once
// A lobby that holds only the game manager (with its inventories and wallet)
// and the skin shop with its preview stage, over the shipped content.
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Runtime.h"
#include "game/manager/GameManager.h"
#include "game/shop/ShopUI.h"
#include "game/ui/UIBuilder.h"
#include "services/constants/Constants.h"
#include "support/Frames.h"
#include "support/TempStore.h"

namespace test {

inline constexpr double kFrame = 1.0 / 60;

struct ShopLobby {
  TempStore store;
  std::unique_ptr<game::GameContent> content =
      game::GameContent::Load(std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content");
  std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
  std::optional<game::PreviewStage> stage;
  std::optional<game::ShopUI> ui;

  // Builds the lobby with that many coins and runs its first frame.
  void Open(float coins = 0) {
    services::Constants::DefineLayers();
    runtime->RegisterScene("LobbyScene", [this, coins](engine::Scene&) {
      auto& manager = engine::GameObject::Create("GameManager");
      manager.SetActive(false);
      manager.AddComponent<game::GameResources>(content->resources);
      manager.AddComponent<game::GameManager>();
      manager.SetActive(true);
      if (coins > 0) game::GameManager::Instance().Wallet().DefaultAccount().Deposit(coins);
      stage.emplace(game::BuildPreviewStage());
      engine::RectTransform& canvas = game::ui::CanvasRoot("LobbyHomeUIScene", 0);
      auto& panel = engine::RectTransform::Create("LobbyHomePanel", &canvas.transform());
      ui.emplace(game::BuildShopUI(panel.transform(), *content, stage->preview));
    });
    runtime->LoadSceneNow("LobbyScene");
    Frames(1);
  }
  void Frames(int count) { test::Frames(count, kFrame); }
};

}  // namespace test
