/*
 * Runs a Runtime frame by frame and checks which VirtualCamera a CameraBrain picks and how it
 * moves the real Camera there. The fixture puts Camera and brain on one object; a test then adds
 * shots, changes them, lets time pass and reads the Camera back. Changes show only once a frame
 * has run, so each step is followed by at least one. The frame that picks a new shot starts its
 * blend at zero progress, which is why many waits are a single frame plus the blend time.
 */
#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

namespace {

using engine::GameObject;
using engine::VirtualCamera;

constexpr double kFrame = 1.0 / 60;

// The runtime is a member, so it exists before the constructor body creates objects. The two
// pointers only borrow components of the main camera object.
class CameraBrainTest : public ::testing::Test {
 protected:
  CameraBrainTest() {
    auto& object = GameObject::Create("Main Camera");
    camera = &object.AddComponent<engine::Camera>();
    brain = &object.AddComponent<engine::CameraBrain>();
  }

  // Places the object before adding the component, so the shot already has its pose when it
  // becomes active. Angles are in degrees.
  VirtualCamera& Shot(const std::string& name, glm::vec3 position, glm::vec3 euler = {0, 0, 0}) {
    auto& object = GameObject::Create(name);
    object.transform().SetPosition(position);
    object.transform().SetEulerAngles(euler);
    return object.AddComponent<VirtualCamera>();
  }
  void Run(double seconds) {
    // Rounds to whole frames, because a quotient such as 0.5 / kFrame may land just under 30 and
    // truncation would lose a frame.
    for (int i = 0; i < static_cast<int>(std::round(seconds / kFrame)); ++i) runtime.RunFrame(kFrame);
  }
  glm::vec3 position() const { return camera->transform().position(); }

  engine::Runtime runtime;
  engine::Camera* camera;
  engine::CameraBrain* brain;
};

// Compares by distance, so the tolerance covers the three axes together.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(glm::distance(actual, expected), 0, tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(CameraBrainTest, FirstCameraIsShownAtOnceAndANewOneIsBlendedIntoWithEaseInOut) {
  VirtualCamera& start = Shot("Start", {0, 0, 0});
  Run(kFrame);
  ExpectNear(position(), {0, 0, 0});
  EXPECT_FALSE(brain->isBlending());

  VirtualCamera& end = Shot("End", {10, 0, 0}, {0, 90, 0});
  Run(kFrame);
  EXPECT_EQ(brain->activeVirtualCamera(), &end);
  EXPECT_TRUE(brain->isBlending());
  Run(0.5);
  // At t = 0.25 the curve gives 3 * 0.0625 - 2 * 0.015625 = 0.15625 of the 10 units.
  ExpectNear(position(), {10 * 0.15625f, 0, 0}, 0.02f);  // 3t² - 2t³ at a quarter of the 2 s
  Run(0.5);
  ExpectNear(position(), {5, 0, 0}, 0.02f);
  Run(1.0);
  EXPECT_FALSE(brain->isBlending());
  ExpectNear(position(), {10, 0, 0});
  // A quaternion and its negative are the same rotation, hence the absolute value.
  EXPECT_NEAR(glm::abs(glm::dot(camera->transform().rotation(), end.transform().rotation())), 1, 1e-5f);
  (void)start;
}

TEST_F(CameraBrainTest, PriorityThenMostRecentActivationPicksTheLiveCamera) {
  VirtualCamera& a = Shot("A", {0, 0, 0});
  VirtualCamera& b = Shot("B", {1, 0, 0});
  Run(kFrame);
  EXPECT_EQ(brain->activeVirtualCamera(), &b);  // activated last

  // Switching off and on again counts as a fresh activation, even with no frame in between.
  a.gameObject().SetActive(false);
  a.gameObject().SetActive(true);
  Run(kFrame);
  EXPECT_EQ(brain->activeVirtualCamera(), &a);

  // Priority outranks recency: A was activated later but now has the lower priority.
  b.SetPriority(11);
  Run(kFrame);
  EXPECT_EQ(brain->activeVirtualCamera(), &b);

  // Equal priorities fall back to recency, and Prioritize makes A the most recent without toggling
  // it.
  a.SetPriority(11);
  a.Prioritize();
  Run(kFrame);
  EXPECT_EQ(brain->activeVirtualCamera(), &a);

  a.SetEnabled(false);
  Run(kFrame);
  EXPECT_EQ(brain->activeVirtualCamera(), &b);
}

TEST_F(CameraBrainTest, BlendInOverridesTheDefaultAndACutJumps) {
  Shot("A", {0, 0, 0});
  Run(kFrame);
  VirtualCamera& quick = Shot("Quick", {0, 4, 0});
  // Set before the next frame, which is the one that starts the blend. The setting belongs to the
  // camera being blended into.
  quick.SetBlendIn(engine::CameraBlend{engine::BlendStyle::Linear, 0.5f});
  Run(kFrame + 0.25);
  ExpectNear(position(), {0, 2, 0}, 0.01f);
  Run(0.25);
  ExpectNear(position(), {0, 4, 0});

  VirtualCamera& cut = Shot("Cut", {7, 7, 7});
  // The 2 s duration has no effect on a cut: one frame later the camera is already there.
  cut.SetBlendIn(engine::CameraBlend{engine::BlendStyle::Cut, 2});
  Run(kFrame);
  ExpectNear(position(), {7, 7, 7});
}

TEST_F(CameraBrainTest, BlendFromADisabledCameraStartsWhereItWasAndLensesBlendToo) {
  VirtualCamera& far = Shot("Far", {0, 0, -20});
  far.SetLens(engine::CameraLens{40, 10});
  Run(kFrame);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 10);

  VirtualCamera& near = Shot("Near", {0, 0, -4});
  near.SetLens(engine::CameraLens{60, 4});
  // Switched off before the blend begins, so the brain has to start from the last view it showed.
  // Halfway, z is (-20 - 4) / 2 = -12 and the size (10 + 4) / 2 = 7.
  far.gameObject().SetActive(false);
  Run(kFrame + 1.0);
  ExpectNear(position(), {0, 0, -12}, 0.05f);
  EXPECT_NEAR(camera->orthographicSize(), 7, 0.02f);
  Run(1.0);
  ExpectNear(position(), {0, 0, -4});
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 60);
}

TEST_F(CameraBrainTest, FollowsWithOffsetAndLooksAtItsTarget) {
  auto& player = GameObject::Create("Player");
  player.transform().SetPosition({2, 0, 3});
  player.transform().SetEulerAngles({0, 90, 0});  // facing +X
  VirtualCamera& follow = Shot("Follow", {0, 0, 0});
  follow.SetFollow(&player.transform());
  follow.SetLookAt(&player.transform());
  // By default the offset turns with the target. Facing +X, 4 behind means -4 on x, which puts the
  // camera at (-2, 5, 3).
  follow.SetFollowOffset({0, 5, -4});
  follow.SetFollowDamping({0, 0, 0});
  Run(kFrame);
  ExpectNear(position(), {2 - 4, 5, 3});  // behind the target's heading
  ExpectNear(camera->transform().forward(), glm::normalize(glm::vec3{4, -5, 0}));

  // In world space the target's heading, still 90 degrees, no longer matters.
  follow.SetBinding(engine::FollowBinding::WorldSpace);
  player.transform().SetPosition({0, 0, 0});
  Run(kFrame);
  ExpectNear(position(), {0, 5, -4});
}

TEST_F(CameraBrainTest, FollowDampingCoversNinetyNinePercentInItsTime) {
  auto& player = GameObject::Create("Player");
  VirtualCamera& follow = Shot("Follow", {0, 0, 0});
  follow.SetFollow(&player.transform());
  follow.SetFollowOffset({0, 0, 0});
  follow.SetFollowDamping({1, 1, 1});
  Run(kFrame);
  ExpectNear(position(), {0, 0, 0});  // placed at once when enabled
  // Moved only after the first frame has placed the camera, otherwise there would be no distance
  // to damp. After 1 s, 99 % of the 10 units is 9.9.
  player.transform().SetPosition({10, 0, 0});
  Run(1.0);
  ExpectNear(position(), {9.9f, 0, 0}, 0.01f);
  EXPECT_THROW(follow.SetFollowDamping({-1, 0, 0}), std::invalid_argument);
}

}  // namespace
