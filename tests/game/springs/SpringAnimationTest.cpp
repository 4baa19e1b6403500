// A spring pad bounces when a body tagged "Player" enters its trigger, and
// only then.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/springs/SpringAnimation.h"

namespace {

using engine::GameObject;

// Runs one scene per tag: a trigger box with an animator and the spring behaviour, and a sphere
// with a rigid body that starts above it and is then moved into it. The animator's state shows the
// outcome, since Idle gives way to Bounce only through the Bounce trigger parameter.
struct TagCase {
  const char* tag;
  bool bounces;
};
void PrintTo(const TagCase& c, std::ostream* out) { *out << c.tag; }

class SpringPad : public testing::TestWithParam<TagCase> {};

TEST_P(SpringPad, BouncesForThePlayerTagOnly) {
  engine::Runtime runtime;
  auto& pad = GameObject::Create("Pad");
  auto& animator = pad.AddComponent<engine::Animator>(engine::AnimatorController::Parse(R"({
    "parameters": {"Bounce": "trigger"},
    "clips": {"Idle": {"length": 1}, "Bounce": {"length": 0.4}},
    "layers": [{
      "states": [{"name": "Idle", "clip": "Idle", "loop": true}, {"name": "Bounce", "clip": "Bounce"}],
      "transitions": [{"from": "Idle", "to": "Bounce", "conditions": {"Bounce": true}}]
    }]
  })",
                                                                                        "Spring.json"));
  pad.AddComponent<engine::BoxCollider>(glm::vec3(0.8f, 0.3f, 0.8f)).SetIsTrigger(true);
  pad.AddComponent<game::SpringAnimation>();
  runtime.RunFrame(0.02);

  auto& body = GameObject::Create("Body");
  body.SetTag(GetParam().tag);
  // At height 2 the sphere of radius 0.3 ends at 1.7, well clear of the pad's top at 0.15.
  body.transform().SetPosition({0, 2, 0});
  body.AddComponent<engine::SphereCollider>(0.3f);
  body.AddComponent<engine::Rigidbody>();
  runtime.RunFrame(0.02);
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle")) << "not touching yet";
  body.transform().SetPosition({0, 0, 0});
  // Two frames let the contact be noticed and the transition be taken. They last 0.04 s, far less
  // than the 0.4 s clip, so Bounce is still the current state.
  for (int i = 0; i < 2; ++i) runtime.RunFrame(0.02);
  EXPECT_EQ(animator.GetCurrentStateInfo(0).IsName("Bounce"), GetParam().bounces);
}

// "MainPlayer" contains "Player", so this row fails if tags are matched by part and not as a
// whole. The tags also serve as test names, which limits them to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tags, SpringPad, testing::Values(TagCase{"Player", true}, TagCase{"MainPlayer", false}),
                         [](const auto& row) { return std::string(row.param.tag); });

}  // namespace
