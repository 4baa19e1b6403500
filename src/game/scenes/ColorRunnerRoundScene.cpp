// "ColorRunnerGame": a colour runner round. The room controller takes the
// room's colour model, the layout controller the coloured fields; the round
// controller places the player, the bots, the hammer hunter and the win area
// from the layout and runs the lights; the camera rig (with the overview and
// the door cameras) follows it; the HUD, the win and lose panels and the
// joystick sit above.
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/nav/NavMeshAgent.h"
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
#include "game/rewards/RewardPanelsUI.h"
#include "game/runner/LineRendererController.h"
#include "game/scenes/RoundSceneParts.h"
#include "game/scenes/SceneBuilders.h"

namespace game {
namespace {

// Where the single bot of the colour tutorial stands: off every red field of
// the tutorial layout, so the tutorial's red light finds and strikes it.
constexpr glm::vec3 kBotTutorialPosition{2.6f, 0, 2.6f};
constexpr glm::vec3 kRoomCentre{0, 0, -1.5f};

// The runner rig, then the overview camera (looking at the room's centre)
// and the door camera as the holder's children 5 and 6.
MainCameraController& BuildColorCameraRig(engine::GameObject& player, engine::GameObject& hunter) {
  // From the room's far side, steep: the way to the door fills the screen.
  MainCameraController& controller =
      BuildCameraRig(player, hunter, {0, 11, 5}, {}, {"OverviewCamera", "LookDoorCamera"});
  engine::Transform& holder = *controller.transform().parent();
  auto& centre = engine::GameObject::Create("OverviewTarget");
  centre.transform().SetPosition(kRoomCentre);
  holder.GetChild(5).gameObject().GetComponent<engine::VirtualCamera>()->SetLookAt(&centre.transform());
  controller._overviewCamera = holder.GetChild(5).gameObject();
  controller._lookDoorCamera = holder.GetChild(6).gameObject();
  return controller;
}

}  // namespace

void BuildColorRunnerRoundScene(GameContent& content) {
  auto& roomObject = engine::GameObject::Create("RoomController");
  auto& roomController = roomObject.AddComponent<RoomController>(content.models());
  auto& layoutObject = engine::GameObject::Create("ColorLayoutController");
  auto& layouts = layoutObject.AddComponent<ColorLayoutController>();
  layouts._roomController = roomController;

  engine::Joystick& joystick = BuildJoystickCanvas();
  engine::GameObject& player = BuildPlayerRunner(content);
  player.AddComponent<ColorRunnerController>(content.models());
  player.AddComponent<ColorRunnerSkillSystem>(joystick);
  auto& hunter = engine::GameObject::Create("Hunter");
  hunter.SetActive(false);
  hunter.AddComponent<engine::NavMeshAgent>();
  hunter.AddComponent<engine::FovCone>(70.f, 9.f, glm::vec4(1, 0.3f, 0.2f, 0.35f));
  auto& hunterController = hunter.AddComponent<ColorHunterController>(content.models());
  MainCameraController& camera = BuildColorCameraRig(player, hunter);
  engine::GameObject& winArea = engine::Instantiate(content.models().Get("WinArea"));

  // Shown only in the colour tutorial: the guide line to the first red field and its arrival check.
  auto& tutorialMode = engine::GameObject::Create("TutorialModeObject");
  tutorialMode.SetActive(false);
  auto& guide = engine::GameObject::Create("GuideLine", &tutorialMode.transform());
  guide.AddComponent<engine::LineRenderer>();
  auto& line = guide.AddComponent<LineRendererController>();
  line._player = player.transform();
  auto& arrival =
      engine::GameObject::Create("ColorRunnerTutorial", &tutorialMode.transform()).AddComponent<ColorRunnerTutorial>();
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
