// "ColorRunnerGame": a colour runner round. The room controller takes the
// room's colour model, the layout controller the coloured fields; the round
// controller places the player, the bots, the hammer hunter and the win area
// from the layout and runs the lights; the camera rig (with the overview and
// the door cameras) follows it; the HUD, the win and lose panels and the
// joystick sit above.
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/FovCone.h"
#include "engine/render/LineRenderer.h"
#include "game/camera/MainCameraController.h"
#include "game/colormode/ColorHunterController.h"
#include "game/colormode/ColorLayoutController.h"
#include "game/colormode/ColorRunnerController.h"
#include "game/colormode/ColorRunnerGameRoundController.h"
#include "game/colormode/ColorRunnerRoundUI.h"
#include "game/colormode/ColorRunnerSkillSystem.h"
#include "game/colormode/ColorRunnerTutorial.h"
#include "game/hud/RunnerRoundUI.h"
#include "game/manager/GameManager.h"
#include "game/rewards/RewardPanelsUI.h"
#include "game/runner/LineRendererController.h"
#include "game/scenes/SceneBuilders.h"
#include "services/constants/Constants.h"

namespace game {
namespace {

using services::Constants;

// Where the single bot of the colour tutorial stands: off every red field of
// the tutorial layout, so the tutorial's red light finds and strikes it.
constexpr glm::vec3 kBotTutorialPosition{2.6f, 0, 2.6f};
constexpr glm::vec3 kRoomCentre{0, 0, -1.5f};

// The main camera under its holder, with the rig's virtual cameras as the
// holder's children 1 to 4 (start, end, follow the player, look at the
// hunter), then the overview and the door cameras.
MainCameraController& BuildCameraRig(engine::GameObject& player, engine::GameObject& hunter) {
  auto& holder = engine::GameObject::Create("CameraHolder");
  auto& main = engine::GameObject::Create("MainCamera", &holder.transform());
  main.SetTag("MainCamera");
  main.AddComponent<engine::Camera>().SetSeeThroughTarget(&player.transform());  // the walls fade around the player
  main.AddComponent<engine::CameraBrain>();
  for (const char* name : {"StartCamera", "EndCamera", "FollowPlayerCamera", "LookHunterCamera", "OverviewCamera", "LookDoorCamera"}) {
    auto& camera = engine::GameObject::Create(name, &holder.transform());
    camera.AddComponent<engine::VirtualCamera>();
    camera.SetActive(false);
  }
  auto camera = [&holder](int index) { return holder.transform().GetChild(index).gameObject().GetComponent<engine::VirtualCamera>(); };
  engine::VirtualCamera* follow = camera(MainCameraController::FOLLOW_PLAYER_CAMERA);
  follow->SetFollow(&player.transform());
  follow->SetLookAt(&player.transform());
  follow->SetBinding(engine::FollowBinding::WorldSpace);
  follow->SetFollowOffset({0, 11, 5});  // from the room's far side, steep: the way to the door fills the screen
  follow->SetFollowDamping(glm::vec3(0.3f));
  camera(MainCameraController::LOOK_HUNTER_CAMERA)->SetLookAt(&hunter.transform());
  auto& centre = engine::GameObject::Create("OverviewTarget");
  centre.transform().SetPosition(kRoomCentre);
  camera(5)->SetLookAt(&centre.transform());
  auto& controller = main.AddComponent<MainCameraController>();
  controller._overviewCamera = holder.transform().GetChild(5).gameObject();
  controller._lookDoorCamera = holder.transform().GetChild(6).gameObject();
  return controller;
}

engine::GameObject& BuildPlayer(const GameContent& content, engine::Joystick& joystick) {
  const Skin* skin = GameManager::Instance().RunnerSkinInventory().ActivatingItem();
  auto& player = engine::Instantiate(content.models().Get(skin->model));
  player.SetName("Player");
  player.SetTag(std::string(Constants::MAIN_PLAYER_TAG));
  player.SetLayer(Constants::RUNNER_PLAYER_LAYER);
  player.AddComponent<ColorRunnerController>(content.models());
  player.AddComponent<ColorRunnerSkillSystem>(joystick);
  return player;
}

}  // namespace

void BuildColorRunnerRoundScene(GameContent& content) {
  auto& roomObject = engine::GameObject::Create("RoomController");
  auto& roomController = roomObject.AddComponent<RoomController>(content.models());
  auto& layoutObject = engine::GameObject::Create("ColorLayoutController");
  auto& layouts = layoutObject.AddComponent<ColorLayoutController>();
  layouts._roomController = roomController;

  engine::Joystick& joystick = BuildJoystickCanvas();
  engine::GameObject& player = BuildPlayer(content, joystick);
  auto& hunter = engine::GameObject::Create("Hunter");
  hunter.SetActive(false);
  hunter.AddComponent<engine::NavMeshAgent>();
  hunter.AddComponent<engine::FovCone>(70.f, 9.f, glm::vec4(1, 0.3f, 0.2f, 0.35f));
  auto& hunterController = hunter.AddComponent<ColorHunterController>(content.models());
  MainCameraController& camera = BuildCameraRig(player, hunter);
  engine::GameObject& winArea = engine::Instantiate(content.models().Get("WinArea"));

  // Shown only in the colour tutorial: the guide line to the first red field and its arrival check.
  auto& tutorialMode = engine::GameObject::Create("TutorialModeObject");
  tutorialMode.SetActive(false);
  auto& guide = engine::GameObject::Create("GuideLine", &tutorialMode.transform());
  guide.AddComponent<engine::LineRenderer>();
  auto& line = guide.AddComponent<LineRendererController>();
  line._player = player.transform();
  auto& arrival = engine::GameObject::Create("ColorRunnerTutorial", &tutorialMode.transform()).AddComponent<ColorRunnerTutorial>();
  arrival._lineRendererController = line;
  auto& botTutorialPosition = engine::GameObject::Create("BotTutorialPosition");
  botTutorialPosition.transform().SetPosition(kBotTutorialPosition);

  ColorRunnerRoundUI ui = BuildColorRunnerRoundUI(content);
  ui.gamePanel._player = player;
  ui.tutorialPanel._colorHunterController = hunterController;
  ui.tutorialPanel._playerRunnerController = player.GetComponent<ColorRunnerController>();
  ui.tutorialPanel._colorRunnerTutorial = arrival;
  BuildColorWinPanel(ui.root.transform(), content);
  BuildColorLosePanel(ui.root.transform(), content);

  auto& controllerObject = engine::GameObject::Create("ColorRunnerGameRoundController");
  controllerObject.SetActive(false);
  auto& round = controllerObject.AddComponent<ColorRunnerGameRoundController>();
  round._roomController = roomController;
  round._colorLayoutController = layouts;
  round._gameRoundPanel = ui.gamePanel;
  round._tutorialPanel = ui.tutorialPanel;
  round._joyStickCanvas = joystick.transform().root().gameObject();
  round._lineRendererTutorial = line;
  round._tutorialModeObject = tutorialMode;
  round._botTutorialPosition = botTutorialPosition.transform();
  round._player = player;
  round._hunter = hunter;
  round._winArea = winArea;
  round._mainCameraController = camera;
  controllerObject.SetActive(true);
}

}  // namespace game
