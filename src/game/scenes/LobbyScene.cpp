// "LobbyScene": the game manager with its resources (the copy a lobby reload
// makes removes itself), the audio manager, the 3D stage of the shop's
// preview, and the lobby's screens.
#include "game/scenes/SceneBuilders.h"

#include "engine/core/GameObject.h"
#include "game/lobby/LobbyHomeUI.h"
#include "game/manager/GameManager.h"
#include "game/shop/ShopUI.h"
#include "services/audio/AudioManager.h"

namespace game {

void BuildLobbyScene(GameContent& content) {
  auto& manager = engine::GameObject::Create("GameManager");
  manager.SetActive(false);
  manager.AddComponent<GameResources>(content.resources);  // the manager reads it while it is created
  manager.AddComponent<GameManager>();
  manager.SetActive(true);

  engine::GameObject::Create("AudioManager").AddComponent<services::AudioManager>();
  PreviewStage stage = BuildPreviewStage();
  BuildLobbyHomeUI(content, stage.preview);
}

}  // namespace game
