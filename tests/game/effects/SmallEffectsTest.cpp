// The billboard label and the pulsing fade.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/effects/FadeAnimation.h"
#include "game/effects/UILookatCamera.h"

namespace {

using engine::GameObject;

// Steps of a sixtieth of a second, so 30 frames are half a second of game time; the pulse checks
// below count on that.
void Frames(engine::Runtime& runtime, int count) {
  for (int i = 0; i < count; ++i) runtime.RunFrame(1.0 / 60);
}

TEST(UILookatCamera, TurnsWithTheMainCamera) {
  engine::Runtime runtime;
  auto& runner = GameObject::Create("Runner");
  // The label is a child of a turned runner, so without a camera it simply inherits this rotation,
  // and the exact comparison of the directions holds.
  runner.transform().SetRotation(engine::math::Euler({0, 130, 0}));
  auto& label = GameObject::Create("NameLabel", &runner.transform());
  label.AddComponent<game::UILookatCamera>();
  Frames(runtime, 1);
  EXPECT_EQ(label.transform().forward(), runner.transform().forward()) << "no main camera: left as it is";

  auto& camera = GameObject::Create("Main Camera");
  // The camera is found through this tag; the second one further down is given the same tag.
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>();
  camera.transform().SetRotation(engine::math::Euler({40, -20, 5}));
  Frames(runtime, 1);
  EXPECT_LT(glm::distance(label.transform().forward(), camera.transform().forward()), 1e-5f);
  // Comparing the up vectors as well catches a lost roll: the camera's 5 degrees around its view
  // axis do not show in the forward vector.
  EXPECT_LT(glm::distance(label.transform().up(), camera.transform().up()), 1e-5f);

  // Another camera takes over.
  camera.SetActive(false);
  // The first camera is inactive by now, so a label that held on to the camera it found first
  // would keep the old direction and fail here.
  auto& next = GameObject::Create("Next Camera");
  next.SetTag("MainCamera");
  next.AddComponent<engine::Camera>();
  next.transform().SetRotation(engine::math::Euler({10, 200, 0}));
  Frames(runtime, 1);
  EXPECT_LT(glm::distance(label.transform().forward(), next.transform().forward()), 1e-5f);
}

TEST(FadeAnimation, PulsesItsOwnMaterialForever) {
  engine::Runtime runtime;
  auto shared = std::make_shared<engine::Material>("Standard", "Glow");
  auto& glow = GameObject::Create("Glow");
  auto& renderer = glow.AddComponent<engine::MeshRenderer>();
  renderer.SetSharedMaterial(shared);
  glow.AddComponent<game::FadeAnimation>();
  Frames(runtime, 30);
  // The fade runs from 1 to 0.5 in one second. At half time the easing has covered 0.75 of the
  // way, so the alpha is 1 - 0.5 * 0.75 = 0.625.
  EXPECT_NEAR(renderer.material()->color().a, 0.625f, 1e-3f) << "out-flash: three quarters of the way at half time";
  Frames(runtime, 30);
  EXPECT_NEAR(renderer.material()->color().a, 0.5f, 1e-3f);
  Frames(runtime, 60);
  // Frame 120: the second second brings the alpha back to 1, and the third one, checked next,
  // takes it down again, which shows that the pulse repeats.
  EXPECT_NEAR(renderer.material()->color().a, 1, 1e-3f) << "and back";
  Frames(runtime, 60);
  EXPECT_NEAR(renderer.material()->color().a, 0.5f, 1e-3f) << "again";
  EXPECT_EQ(shared->color().a, 1) << "the shared material is left alone";
}

}  // namespace
