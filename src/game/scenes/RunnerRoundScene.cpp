// "Game": a runner round. The round controller loads the room into the room
// controller's holders, places the player, the bots and the hunter, and runs
// the round; the camera rig follows it; the HUD, the win and lose panels and
// the joystick sit above.
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/camera/MainCameraController.h"
#include "game/characters/RunnerPlayerController.h"
#include "game/hud/RunnerRoundUI.h"
#include "game/hunter/HunterController.h"
#include "game/manager/GameManager.h"
#include "game/rewards/RewardPanelsUI.h"
#include "game/runner/LineRendererController.h"
#include "game/runner/RunnerGameRoundController.h"
#include "game/runner/Tutorial.h"
#include "game/scenes/SceneBuilders.h"
#include "game/skills/RunnerSkillSystem.h"
#include "services/constants/Constants.h"

namespace game {
namespace {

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

// The main camera under its holder, with the rig's virtual cameras as the
// holder's children 1 to 4 (start, end, follow the player, look at the hunter).
MainCameraController& BuildCameraRig(engine::GameObject& player, engine::GameObject& hunter) {
  auto& holder = engine::GameObject::Create("CameraHolder");
  auto& main = engine::GameObject::Create("MainCamera", &holder.transform());
  main.SetTag("MainCamera");
  main.AddComponent<engine::Camera>().SetSeeThroughTarget(&player.transform());  // the walls fade around the player
  main.AddComponent<engine::CameraBrain>();
  for (const char* name : {"StartCamera", "EndCamera", "FollowPlayerCamera", "LookHunterCamera"}) {
    auto& camera = engine::GameObject::Create(name, &holder.transform());
    camera.AddComponent<engine::VirtualCamera>();
    camera.SetActive(false);
  }
  auto* follow = holder.transform().GetChild(MainCameraController::FOLLOW_PLAYER_CAMERA).gameObject().GetComponent<engine::VirtualCamera>();
  follow->SetFollow(&player.transform());
  follow->SetLookAt(&player.transform());
  follow->SetBinding(engine::FollowBinding::WorldSpace);
  follow->SetFollowOffset({0, 9, 7});  // from the room's far side: pushing the stick up runs toward the door, up the screen
  follow->SetFollowDamping(glm::vec3(0.3f));
  follow->SetPullIn(&MainCameraController::PullInFrontOfObstacles);
  auto* lookHunter = holder.transform().GetChild(MainCameraController::LOOK_HUNTER_CAMERA).gameObject().GetComponent<engine::VirtualCamera>();
  lookHunter->SetLookAt(&hunter.transform());
  auto& controller = main.AddComponent<MainCameraController>();
  return controller;
}

// The player's runner: the activated skin's model with the player's body,
// tag and layer, and its skills on the joystick.
engine::GameObject& BuildPlayer(const GameContent& content, engine::Joystick& joystick) {
  const Skin* skin = GameManager::Instance().RunnerSkinInventory().ActivatingItem();
  auto& player = engine::Instantiate(content.models().Get(skin->model));
  player.SetName("Player");
  player.SetTag(std::string(Constants::MAIN_PLAYER_TAG));
  player.SetLayer(Constants::RUNNER_PLAYER_LAYER);
  player.AddComponent<RunnerPlayerController>(content.models());
  player.AddComponent<RunnerSkillSystem>(joystick);
  return player;
}

}  // namespace

void BuildRunnerRoundScene(GameContent& content) {
  engine::GameObject& roomController = BuildRoomController(content);
  engine::Joystick& joystick = BuildJoystickCanvas();
  engine::GameObject& player = BuildPlayer(content, joystick);
  auto& hunter = engine::GameObject::Create("Hunter");
  hunter.SetActive(false);
  hunter.AddComponent<engine::NavMeshAgent>();
  hunter.AddComponent<HunterController>(content.models());
  MainCameraController& camera = BuildCameraRig(player, hunter);

  auto& guide = engine::GameObject::Create("GuideLine");
  guide.AddComponent<engine::LineRenderer>();
  auto& line = guide.AddComponent<LineRendererController>();
  line._player = player.transform();

  RunnerRoundUI ui = BuildRunnerRoundUI(content);
  ui.gamePanel._playerMatchValue = [runner = engine::Ref<RunnerPlayerController>(player.GetComponent<RunnerPlayerController>())] {
    return runner ? runner->MatchValue : 0;
  };
  BuildWinPanel(ui.root.transform(), content);
  BuildLosePanel(ui.root.transform(), content);

  auto& controllerObject = engine::GameObject::Create("RunnerGameRoundController");
  controllerObject.SetActive(false);
  auto& round = controllerObject.AddComponent<RunnerGameRoundController>();
  round._roomController = roomController.GetComponent<RoomController>();
  round._gameRoundPanel = ui.gamePanel;
  round._joyStickCanvas = joystick.transform().root().gameObject();
  round._player = player;
  round._hunter = hunter;
  round._mainCameraController = camera;
  round.lineRendererTutorialMode = line;
  controllerObject.SetActive(true);

  // The jump hint shows as the player nears the room's spring marker.
  engine::GameObject::Create("Tutorial").AddComponent<Tutorial>().radiusJumpDetect = 2.5f;
}

}  // namespace game
