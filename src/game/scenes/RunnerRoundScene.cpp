// "Game": a runner round. The round controller loads the room into the room
// controller's holders, places the player, the bots and the hunter, and runs
// the round; the camera rig follows it; the HUD, the win and lose panels and
// the joystick sit above.
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/LineRenderer.h"
#include "game/camera/MainCameraController.h"
#include "game/characters/RunnerPlayerController.h"
#include "game/hud/RunnerRoundUI.h"
#include "game/hunter/HunterController.h"
#include "game/rewards/RewardPanelsUI.h"
#include "game/runner/LineRendererController.h"
#include "game/runner/RunnerGameRoundController.h"
#include "game/runner/Tutorial.h"
#include "game/scenes/RoundSceneParts.h"
#include "game/scenes/SceneBuilders.h"
#include "game/skills/RunnerSkillSystem.h"

namespace game {

void BuildRunnerRoundScene(GameContent& content) {
  engine::GameObject& roomController = BuildRoomController(content);
  engine::Joystick& joystick = BuildJoystickCanvas();
  engine::GameObject& player = BuildPlayerRunner(content);
  player.AddComponent<RunnerPlayerController>(content.models());
  player.AddComponent<RunnerSkillSystem>(joystick);
  auto& hunter = engine::GameObject::Create("Hunter");
  hunter.SetActive(false);
  hunter.AddComponent<engine::NavMeshAgent>();
  hunter.AddComponent<HunterController>(content.models());
  // From the room's far side: pushing the stick up runs toward the door, up the screen.
  MainCameraController& camera =
      BuildCameraRig(player, hunter, {0, 9, 7}, &MainCameraController::PullInFrontOfObstacles);

  auto& guide = engine::GameObject::Create("GuideLine");
  guide.AddComponent<engine::LineRenderer>();
  auto& line = guide.AddComponent<LineRendererController>();
  line._player = player.transform();

  RunnerRoundUI ui = BuildRunnerRoundUI(content);
  ui.gamePanel._playerMatchValue =
      [runner = engine::Ref<RunnerPlayerController>(player.GetComponent<RunnerPlayerController>())] {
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
