// The see-through values the main camera writes on the room's materials.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialLibrary.h"
#include "game/camera/MainCameraController.h"

namespace {

// Switches the main camera between following and looking at the hunter, and reads back what that
// writes on the see-through materials and which virtual camera is active. Following writes the
// camera's visible height and width, and looking at the hunter sets both to zero, which turns the
// effect off. The first test hands the controller its material directly. The second lets it find
// materials by name in the library, including one made between two switches.
TEST(MainCamera, SeeThroughFollowsTheCameraAndLookingAtTheHunterTurnsItOff) {
  engine::Runtime runtime;
  auto& holder = engine::GameObject::Create("CameraHolder");
  auto& cameraObject = engine::GameObject::Create("MainCamera", &holder.transform());
  // Creation order fixes the child indices used below: the main camera is child 0, so Follow is 3
  // and LookHunter is 4.
  for (const char* name : {"Start", "End", "Follow", "LookHunter"})
    engine::GameObject::Create(name, &holder.transform()).AddComponent<engine::VirtualCamera>();
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  // The orthographic size is half the visible height, so 5 gives a height of 10, and the aspect of
  // 0.5 makes the width 5.
  camera.SetOrthographicSize(5);
  camera.SetAspect(0.5f);
  auto& controller = cameraObject.AddComponent<game::MainCameraController>();
  auto wall = std::make_shared<engine::Material>("SeeThrough", "Wall");
  controller._throughMaterials = {wall};
  controller.InitCamera();

  controller.EnableFollowCamera();
  controller.EnableFollowCamera();  // twice: the same state
  EXPECT_FLOAT_EQ(wall->GetFloat("_HeightCamera"), 10);
  EXPECT_FLOAT_EQ(wall->GetFloat("_WidthCamera"), 5);
  EXPECT_FLOAT_EQ(wall->GetVector("_ThroughOpacity").x, 0.25f);
  EXPECT_FLOAT_EQ(wall->GetFloat("_SizeThrough"), 0.3f);
  EXPECT_TRUE(holder.transform().GetChild(3).gameObject().activeSelf());
  EXPECT_FALSE(holder.transform().GetChild(4).gameObject().activeSelf());

  controller.EnableLookatHunter({1, 2, 3});
  EXPECT_FLOAT_EQ(wall->GetFloat("_HeightCamera"), 0);
  EXPECT_FLOAT_EQ(wall->GetFloat("_WidthCamera"), 0);
  // The position passed in goes to the LookHunter camera itself.
  EXPECT_EQ(holder.transform().GetChild(4).transform().position(), glm::vec3(1, 2, 3));
  EXPECT_FALSE(holder.transform().GetChild(3).gameObject().activeSelf());
}

// Room models mark their walls and tall furniture with materials named
// "SeeThrough...": the switch reaches them, even those made after the camera
// started, and leaves the room's other materials alone.
TEST(MainCamera, SeeThroughReachesTheRoomsSeeThroughMaterials) {
  engine::Runtime runtime;
  auto& materials = runtime.Subsystem<engine::MaterialLibrary>();
  auto& holder = engine::GameObject::Create("CameraHolder");
  auto& cameraObject = engine::GameObject::Create("MainCamera", &holder.transform());
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.SetOrthographicSize(5);
  camera.SetAspect(0.5f);
  auto& controller = cameraObject.AddComponent<game::MainCameraController>();
  // No virtual cameras stand under the holder here and no material is handed over, so the switches
  // below have to work without either.
  controller.InitCamera();
  const auto wall = materials.Get("SeeThroughWall");
  const auto floor = materials.Get("Floor");

  controller.EnableFollowCamera();
  const auto shelf = materials.Get("SeeThroughWoodDark");  // a room built after the first switch
  controller.EnableLookatHunter({0, 7, 1});
  // The shelf did not exist at the first switch, so only a fresh search of the library can give it
  // these values.
  controller.EnableFollowCamera();
  for (const auto& material : {wall, shelf}) {
    EXPECT_FLOAT_EQ(material->GetFloat("_HeightCamera"), 10) << material->name();
    EXPECT_FLOAT_EQ(material->GetFloat("_SizeThrough"), 0.3f) << material->name();
  }
  // Stricter than expecting zero: the property must never have been written on this material.
  EXPECT_FALSE(floor->HasProperty("_HeightCamera"));

  controller.EnableLookatHunter({0, 7, 1});
  EXPECT_FLOAT_EQ(wall->GetFloat("_WidthCamera"), 0);
  EXPECT_FLOAT_EQ(shelf->GetFloat("_WidthCamera"), 0);
}

}  // namespace

namespace {

// The follow camera's spot inside a wall is pulled in front of it, along the
// line from the player; a spot in the clear, even one seen over the wall,
// stays where it is.
TEST(MainCamera, AFollowSpotInsideAWallIsPulledInFrontOfIt) {
  engine::Runtime runtime;
  auto& wall = engine::GameObject::Create("WallNorth");
  wall.transform().SetPosition({0, 1.3f, 6.1f});
  wall.AddComponent<engine::BoxCollider>(glm::vec3(12.4f, 2.6f, 0.2f));
  runtime.RunFrame(1.0 / 60);

  const glm::vec3 player{0, 0, 3};
  const glm::vec3 pulled = game::MainCameraController::PullInFrontOfObstacles(player, {0, 2, 6.1f});
  EXPECT_LT(pulled.z, 5.8f) << "in front of the wall's face (at 6.0), by the near plane along the line";
  EXPECT_GT(pulled.z, 5.0f) << "no nearer the player than needed";
  const glm::vec3 overTheWall{0, 9, 10};
  EXPECT_EQ(game::MainCameraController::PullInFrontOfObstacles(player, overTheWall), overTheWall);
  const glm::vec3 inTheRoom{0, 2, 4};
  EXPECT_EQ(game::MainCameraController::PullInFrontOfObstacles(player, inTheRoom), inTheRoom);
}

}  // namespace
