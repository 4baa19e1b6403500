/*
 * Assembles the objects a round scene starts from and returns each one, so the calling builder can
 * add its mode's components and hand references to its round controller. The player and the hunter
 * must exist before the camera rig is built, because the cameras are aimed at their transforms.
 * The player runner in turn depends on the game manager and its skin inventory.
 */
#include "game/scenes/RoundSceneParts.h"

#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "game/manager/GameManager.h"
#include "game/round/RoomController.h"
#include "services/constants/Constants.h"

namespace game {

using services::Constants;

engine::GameObject& BuildRoomController(const GameContent& content) {
  auto& object = engine::GameObject::Create("RoomController");
  object.SetActive(false);
  for (const char* holder : {RoomController::ITEM, RoomController::AREA, RoomController::SPRING})
    engine::GameObject::Create(holder, &object.transform());
  object.AddComponent<RoomController>(content.models());
  object.SetActive(true);
  return object;
}

MainCameraController& BuildCameraRig(engine::GameObject& player, engine::GameObject& hunter, glm::vec3 followOffset,
                                     const engine::VirtualCamera::PullIn& pullIn,
                                     std::initializer_list<const char*> extraCameras) {
  auto& holder = engine::GameObject::Create("CameraHolder");
  auto& main = engine::GameObject::Create("MainCamera", &holder.transform());
  main.SetTag("MainCamera");
  main.AddComponent<engine::Camera>().SetSeeThroughTarget(&player.transform());  // the walls fade around the player
  main.AddComponent<engine::CameraBrain>();
  auto addCamera = [&holder](const char* name) {
    auto& camera = engine::GameObject::Create(name, &holder.transform());
    camera.AddComponent<engine::VirtualCamera>();
    camera.SetActive(false);
  };
  // Creation order is the lookup key: MainCamera is already child 0, so these four become children
  // 1 to 4, which the MainCameraController indices below rely on. Extra cameras come after them,
  // from child 5 on, and shift nothing.
  for (const char* name : {"StartCamera", "EndCamera", "FollowPlayerCamera", "LookHunterCamera"}) addCamera(name);
  for (const char* name : extraCameras) addCamera(name);
  auto camera = [&holder](int index) {
    return holder.transform().GetChild(index).gameObject().GetComponent<engine::VirtualCamera>();
  };
  engine::VirtualCamera* follow = camera(MainCameraController::FOLLOW_PLAYER_CAMERA);
  follow->SetFollow(&player.transform());
  follow->SetLookAt(&player.transform());
  follow->SetBinding(engine::FollowBinding::WorldSpace);
  follow->SetFollowOffset(followOffset);
  follow->SetFollowDamping(glm::vec3(0.3f));
  // An empty pullIn leaves the follow camera at its plain offset.
  if (pullIn) follow->SetPullIn(pullIn);
  camera(MainCameraController::LOOK_HUNTER_CAMERA)->SetLookAt(&hunter.transform());
  // Added last, when the virtual cameras are already in place and configured.
  return main.AddComponent<MainCameraController>();
}

engine::GameObject& BuildPlayerRunner(const GameContent& content) {
  // A game manager must exist and a runner skin must be activated by now, since the skin is
  // dereferenced straight away.
  const Skin* skin = GameManager::Instance().RunnerSkinInventory().ActivatingItem();
  auto& player = engine::Instantiate(content.models().Get(skin->model));
  player.SetName("Player");
  player.SetTag(std::string(Constants::MAIN_PLAYER_TAG));
  player.SetLayer(Constants::RUNNER_PLAYER_LAYER);
  return player;
}

}  // namespace game
