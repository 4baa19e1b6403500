/*
 * Switches the views of a camera rig by turning camera objects on and off, and adjusts the
 * see-through materials to suit the view. InitCamera fills the rig's references by child index and
 * has to come before the switches, which skip an empty reference without a word;
 * InitRunnerStartCamera calls it and then places the two cut-scene cameras from the current room.
 * The overview and door cameras are not looked up in the rig but set from outside.
 */
#include "game/camera/MainCameraController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialLibrary.h"
#include "game/manager/GameManager.h"
#include "game/round/RoomController.h"
#include "game/roundinterfaces/IGameRoundController.h"

namespace game {

namespace {

// Null both without a game manager and when the manager has no such round.
IGameRoundController* RoundInPlay() {
  GameManager* manager = GameManager::Existing();
  return manager ? manager->GameRoundController() : nullptr;
}

}  // namespace

void MainCameraController::Start() { _gameRoundController = RoundInPlay(); }

void MainCameraController::SetActive(const engine::Ref<engine::GameObject>& camera, bool active) {
  if (camera) camera->SetActive(active);
}

void MainCameraController::InitCamera() {
  engine::Transform* holder = transform().parent();
  if (!holder) throw std::logic_error("the main camera needs the camera holder as its parent");
  _cameraHolder = holder->gameObject();
  // A missing child gives an empty reference instead of an error: with three children, indices 0
  // to 2, the start and end cameras are found and the follow and hunter cameras stay empty.
  auto child = [holder](int index) {
    return index < holder->childCount() ? engine::Ref<engine::GameObject>(holder->GetChild(index).gameObject())
                                        : engine::Ref<engine::GameObject>();
  };
  _cameraStart = child(START_CAMERA);
  _cameraEnd = child(END_CAMERA);
  _followMainPlayerCamera = child(FOLLOW_PLAYER_CAMERA);
  _lookAtHunterCamera = child(LOOK_HUNTER_CAMERA);
}

void MainCameraController::InitRunnerStartCamera() {
  InitCamera();
  // Covers a call made before Start has run, or a round that began after it.
  if (!_gameRoundController) _gameRoundController = RoundInPlay();
  if (!_gameRoundController) return;  // not a runner-type round: no cut-scene cameras to place
  _room = &_gameRoundController->RoomController().CurrentRoom();
  if (_cameraStart)
    _cameraStart->transform().SetPositionAndRotation(_room->startCutSceneCamera.position,
                                                     _room->startCutSceneCamera.rotation);
  if (_cameraEnd)
    _cameraEnd->transform().SetPositionAndRotation(_room->endCutSceneCamera.position,
                                                   _room->endCutSceneCamera.rotation);
}

// Leaves the follow and hunter cameras as they were.
void MainCameraController::TurnOnBlendingCamera() {
  SetActive(_cameraStart, true);
  SetActive(_cameraEnd, true);
  DisableThroughObject();
}

void MainCameraController::EnableFollowCamera() {
  EnableThroughObject();
  SetActive(_cameraStart, false);
  SetActive(_cameraEnd, false);
  SetActive(_followMainPlayerCamera, true);
  SetActive(_lookAtHunterCamera, false);
}

void MainCameraController::EnableLookatHunter(glm::vec3 position) {
  DisableThroughObject();
  SetActive(_followMainPlayerCamera, false);
  // Placed before it is switched on, so it does not go live at its old spot.
  if (_lookAtHunterCamera) _lookAtHunterCamera->transform().SetPosition(position);
  SetActive(_lookAtHunterCamera, true);
}

void MainCameraController::FollowHunter(engine::Transform& hunter) {
  if (!_lookAtHunterCamera) return;
  if (auto* camera = _lookAtHunterCamera->GetComponent<engine::VirtualCamera>()) {
    // Keeps the framing it has, high above the room: the hunter walks out
    // through the door, and a camera trailing behind it at floor level would
    // pass through walls and furniture.
    camera->SetBinding(engine::FollowBinding::WorldSpace);
    // Taking the present distance as the offset avoids a jump when following starts: a camera at
    // (0, 10, 5) and a hunter at (0, 0, 2) give (0, 10, 3).
    camera->SetFollowOffset(_lookAtHunterCamera->transform().position() - hunter.position());
    camera->SetFollow(&hunter);
  }
}

glm::vec3 MainCameraController::PullInFrontOfObstacles(glm::vec3 target, glm::vec3 spot) {
  constexpr float kClearance = 0.3f;  // the near plane, with a margin
  using engine::Physics;
  using engine::QueryTriggerInteraction;
  const uint32_t room = engine::Layers::GetMask({"Default"});
  // Tests a small sphere rather than a point, so a spot merely close to a wall counts as blocked
  // too.
  if (Physics::OverlapSphere(spot, kClearance, room, QueryTriggerInteraction::Ignore).empty()) return spot;
  const glm::vec3 from = target + glm::vec3(0, 1, 0);
  const float distance = glm::length(spot - from);
  // Dividing by a length near zero would give no usable direction.
  if (distance < 1e-4f) return spot;
  const glm::vec3 direction = (spot - from) / distance;
  engine::RaycastHit hit;
  // The sphere can touch something beside or behind the spot that the ray never meets; the spot is
  // then kept.
  if (!Physics::Raycast(from, direction, distance, room, hit, QueryTriggerInteraction::Ignore)) return spot;
  // With the target at the origin and the spot at (0, 1, 5), the ray starts at (0, 1, 0); a hit at
  // 3 gives (0, 1, 2.7). The max keeps a hit nearer than the clearance from putting the camera
  // behind the start point.
  return from + direction * std::max(0.f, hit.distance - kClearance);
}

// Null when the rig has no follow camera or its object has no VirtualCamera, so callers must
// check.
engine::VirtualCamera* MainCameraController::FollowPlayerCamera() const {
  return _followMainPlayerCamera ? _followMainPlayerCamera->GetComponent<engine::VirtualCamera>() : nullptr;
}

void MainCameraController::ZoomToRunnerPlayer() {
  // The offset stays in force afterwards: EnableFollowCamera does not set the earlier one back.
  if (engine::VirtualCamera* follow = FollowPlayerCamera()) follow->SetFollowOffset(_offsetToZoomRunnerPlayer);
  SetActive(_followMainPlayerCamera, true);
  SetActive(_lookAtHunterCamera, false);
}

// Drops the targets only; the camera object stays active.
void MainCameraController::RemoveFollowRunnerPlayer() {
  if (engine::VirtualCamera* follow = FollowPlayerCamera()) {
    follow->SetFollow(nullptr);
    follow->SetLookAt(nullptr);
  }
}

void MainCameraController::TurnOnOverviewColorModeCamera(glm::vec3 overviewCameraPosition) {
  if (!_overviewCamera) return;
  _overviewCamera->transform().SetPosition(overviewCameraPosition);
  _overviewCamera->SetActive(true);
}

void MainCameraController::LookingDoorColorModeCamera() {
  if (!_lookDoorCamera) return;
  // Starting from the follow camera's place makes the view turn to the door instead of moving
  // there.
  if (_followMainPlayerCamera)
    _lookDoorCamera->transform().SetPosition(_followMainPlayerCamera->transform().position());
  // With no object tagged "Door" the look-at target is left alone and the camera is still switched
  // on.
  if (auto* camera = _lookDoorCamera->GetComponent<engine::VirtualCamera>())
    if (engine::GameObject* door = engine::GameObject::FindWithTag("Door")) camera->SetLookAt(&door->transform());
  _lookDoorCamera->SetActive(true);
}

void MainCameraController::TurnOffLookingDoor() { SetActive(_lookDoorCamera, false); }

void MainCameraController::GatherThroughMaterials() {
  for (auto& material :
       engine::Runtime::Current().Subsystem<engine::MaterialLibrary>().FindWithPrefix(THROUGH_MATERIAL_PREFIX))
    if (std::find(_throughMaterials.begin(), _throughMaterials.end(), material) == _throughMaterials.end())
      _throughMaterials.push_back(std::move(material));
}

void MainCameraController::EnableThroughObject() {
  GatherThroughMaterials();
  engine::Camera* camera = GetComponent<engine::Camera>();
  // Size is doubled below to get the full view height: size 5 at aspect 1.6 gives height 10 and
  // width 16. Without a Camera both are 0, the same values that DisableThroughObject writes.
  const float size = camera ? camera->orthographicSize() : 0;
  const float aspect = camera ? camera->aspect() : 0;
  for (const auto& material : _throughMaterials) {
    material->SetFloat("_HeightCamera", 2 * size);
    material->SetFloat("_WidthCamera", 2 * size * aspect);
    material->SetVector("_ThroughOpacity", {DEFAULT_OPACITY, 0, 0, 0});
    material->SetFloat("_SizeThrough", DEFAULT_THROUGH_SIZE);
  }
}

// Only the two view sizes are zeroed; opacity and hole size keep their values until the next
// enable.
void MainCameraController::DisableThroughObject() {
  GatherThroughMaterials();
  for (const auto& material : _throughMaterials) {
    material->SetFloat("_WidthCamera", 0);
    material->SetFloat("_HeightCamera", 0);
  }
}

}  // namespace game
