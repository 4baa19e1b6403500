#pragma once
// The parts the round scenes' builders share.
#include <initializer_list>

#include <glm/glm.hpp>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "game/camera/MainCameraController.h"
#include "game/content/GameContent.h"

namespace game {

// "RoomController" with its holders for the items, the areas and the springs,
// all in place before the controller wakes.
engine::GameObject& BuildRoomController(const GameContent& content);

// The main camera under "CameraHolder", with the rig's virtual cameras as the
// holder's children 1 to 4 (start, end, follow the player, look at the
// hunter), then one for each of extraCameras, all inactive. The follow camera
// keeps followOffset from the player in world axes (damped), pulled in front
// of what is in the way when pullIn is given.
MainCameraController& BuildCameraRig(engine::GameObject& player, engine::GameObject& hunter, glm::vec3 followOffset,
                                     const engine::VirtualCamera::PullIn& pullIn,
                                     std::initializer_list<const char*> extraCameras = {});

// The player's runner, "Player": the activated runner skin's model with the
// player's tag and layer; the mode adds its controller and skills.
engine::GameObject& BuildPlayerRunner(const GameContent& content);

}  // namespace game
