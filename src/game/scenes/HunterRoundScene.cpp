// "HunterGame": a hunter round. The round controller loads the room, hides
// the bot runners and the decoys in it and runs the round; the player is the
// hunter at the room's hunter start, seen in first person: the camera sits on
// the aiming object and the skin's hands below it. The HUD, the win panel
// and the joystick sit above.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/camera/MainCameraController.h"
#include "game/hud/RunnerRoundUI.h"
#include "game/hunterround/HunterGameRoundController.h"
#include "game/hunterround/HunterPlayerController.h"
#include "game/hunterround/HunterRoundUI.h"
#include "game/rewards/RewardPanelsUI.h"
#include "game/scenes/RoundSceneParts.h"
#include "game/scenes/SceneBuilders.h"
#include "game/skills/HunterPlayerSkillSystem.h"
#include "services/constants/Constants.h"

namespace game {
namespace {

using services::Constants;

constexpr float kFieldOfView = 62;
constexpr float kStartPitch = 14;  // degrees down

// The player's hunter: child 0 the hands (the round puts the skin's in),
// child 1 the aiming object with the main camera looking along it.
engine::GameObject& BuildHunterPlayer(const GameContent& content, engine::Joystick& joystick,
                                      MainCameraController*& camera) {
  auto& player = engine::GameObject::Create("HunterPlayer");
  player.transform().SetEulerAngles({kStartPitch, 0, 0});  // the room's floor, where things hide, in view
  player.SetTag(std::string(Constants::MAIN_PLAYER_TAG));
  player.SetLayer(Constants::HUNTER_LAYER);
  engine::GameObject::Create("Hands", &player.transform());
  auto& aim = engine::GameObject::Create("Aim", &player.transform());
  auto& main = engine::GameObject::Create("MainCamera", &aim.transform());
  main.SetTag("MainCamera");
  auto& lens = main.AddComponent<engine::Camera>();
  lens.SetFieldOfView(kFieldOfView);
  lens.SetClipPlanes(0.05f, 100);
  camera = &main.AddComponent<MainCameraController>();
  player.AddComponent<HunterPlayerController>(content.models());
  player.AddComponent<HunterPlayerSkillSystem>(joystick);
  return player;
}

// The most runners a hunter round hides, by the round tables.
int MostHiddenRunners(const GameContent& content) {
  int most = 0;
  for (const CustomRoundSettings& range : content.resources.HunterRoundSetting->TableListWithIndexLabels)
    most = std::max(most, range.pattern->AmountOfRunners);
  return most;
}

}  // namespace

void BuildHunterRoundScene(GameContent& content) {
  engine::GameObject& roomController = BuildRoomController(content);
  engine::Joystick& joystick = BuildJoystickCanvas();
  MainCameraController* camera = nullptr;
  engine::GameObject& player = BuildHunterPlayer(content, joystick, camera);

  HunterRoundUI ui = BuildHunterRoundUI(content, MostHiddenRunners(content));
  auto& hunter = *player.GetComponent<HunterPlayerController>();
  hunter.TargetImage = ui.crossHair;
  hunter.TargetSprite = TARGET_SPRITE;
  hunter.NonTargetSprite = NON_TARGET_SPRITE;
  ui.gamePanel._hunterPlayerController = hunter;
  BuildHunterWinPanel(ui.root.transform(), content);

  auto& controllerObject = engine::GameObject::Create("HunterGameRoundController");
  controllerObject.SetActive(false);
  auto& round = controllerObject.AddComponent<HunterGameRoundController>();
  round._hunterPlayer = player;
  round._roomController = roomController.GetComponent<RoomController>();
  round._hunterGameRoundPanel = ui.gamePanel;
  round._hunterTutorialPanel = ui.tutorialPanel;
  round._joystickCanvas = joystick.transform().root().gameObject();
  round._mainCameraController = *camera;
  controllerObject.SetActive(true);
}

}  // namespace game
