#pragma once
// MainCameraController: on the main camera of the runner and colour rounds.
// It switches the rig's virtual cameras (children of the camera's parent:
// 1 start, 2 end, 3 follow the player, 4 look at the hunter; plus the colour
// mode's overview and door cameras) by activating their objects, and drives
// the see-through effect of the room's materials: on while the follow camera
// is live, so walls and furniture fade where they hide the player. The
// see-through materials are those set in _throughMaterials plus every shared
// material named "SeeThrough..." (how room models mark their walls and tall
// furniture), gathered again at each switch so a room built later is caught.
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/camera/VirtualCamera.h"
#include "engine/render/Material.h"
#include "game/inventory/Room.h"

namespace game {

class IGameRoundController;

class MainCameraController : public engine::Behaviour {
  ENGINE_COMPONENT(game::MainCameraController)

  static constexpr int START_CAMERA = 1;
  static constexpr int END_CAMERA = 2;
  static constexpr int FOLLOW_PLAYER_CAMERA = 3;
  static constexpr int LOOK_HUNTER_CAMERA = 4;
  static constexpr float DEFAULT_THROUGH_SIZE = 0.3f;
  static constexpr float DEFAULT_OPACITY = 0.25f;
  static constexpr std::string_view THROUGH_MATERIAL_PREFIX = "SeeThrough";

  engine::Ref<engine::GameObject> _overviewCamera;
  engine::Ref<engine::GameObject> _lookDoorCamera;
  std::vector<std::shared_ptr<engine::Material>> _throughMaterials;
  glm::vec3 _offsetToZoomRunnerPlayer{0, 4, 8};

  void InitCamera();
  void InitRunnerStartCamera();
  void TurnOnBlendingCamera();
  void EnableFollowCamera();
  void EnableLookatHunter(glm::vec3 position);
  void FollowHunter(engine::Transform& hunter);
  void ZoomToRunnerPlayer();
  void RemoveFollowRunnerPlayer();
  void TurnOnOverviewColorModeCamera(glm::vec3 overviewCameraPosition);
  void LookingDoorColorModeCamera();
  void TurnOffLookingDoor();
  void DisableThroughObject();
  void EnableThroughObject();

  engine::VirtualCamera* FollowPlayerCamera() const;

  // The follow camera's pull-in: a spot inside a wall or furniture (the
  // room's colliders on "Default") moves along the line from the target's
  // chest to just in front of what it hit. A spot in the clear stays, even
  // seen over a wall: the see-through effect fades what lies between.
  static glm::vec3 PullInFrontOfObstacles(glm::vec3 target, glm::vec3 spot);

 protected:
  void Start() override;

 private:
  static void SetActive(const engine::Ref<engine::GameObject>& camera, bool active);
  void GatherThroughMaterials();

  engine::Ref<engine::GameObject> _cameraHolder;
  engine::Ref<engine::GameObject> _cameraStart, _cameraEnd, _followMainPlayerCamera, _lookAtHunterCamera;
  Room* _room = nullptr;
  IGameRoundController* _gameRoundController = nullptr;
};

}  // namespace game
