// Poses through the hierarchy and the game's Euler convention.
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace {

using engine::GameObject;

// Compares each component with an absolute tolerance, since rotations leave small rounding errors.
void ExpectNear(glm::vec3 a, glm::vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, WorldPoseFollowsParentsAndSurvivesReparenting) {
  engine::Runtime runtime;
  auto& parent = GameObject::Create("Parent");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetEulerAngles({0, 90, 0});
  parent.transform().SetLocalScale(glm::vec3(2));
  auto& child = GameObject::Create("Child", &parent.transform());
  child.transform().SetLocalPosition({0, 0, 1});
  // The child's (0, 0, 1) is doubled by the parent's scale to (0, 0, 2), turned to (2, 0, 0) and
  // moved by 10 along X.
  ExpectNear(child.transform().position(), {12, 0, 0});  // forward of a 90° turn is +X
  ExpectNear(child.transform().forward(), {1, 0, 0});

  // With true the world pose is kept, so the local values change: the child takes over the
  // parent's scale of 2.
  child.transform().SetParent(nullptr, true);
  ExpectNear(child.transform().position(), {12, 0, 0});
  ExpectNear(child.transform().lossyScale(), glm::vec3(2));
  child.transform().SetLocalPosition({0, 0, 2});
  child.transform().SetLocalScale(glm::vec3(1));
  child.transform().SetParent(&parent.transform(), false);  // keeps the local pose
  // The local (0, 0, 2) is read against the parent again: doubled to 4, turned to +X and added to
  // 10.
  ExpectNear(child.transform().position(), {14, 0, 0});
  // The child hangs below the parent here, so this would close a loop in the hierarchy.
  EXPECT_THROW(parent.transform().SetParent(&child.transform()), std::logic_error);
}

TEST(Transform, EulerAnglesRoundTripInTheGameConvention) {
  // The angles come back in 0 to 360, so 350 must not return as -10. The pitches stay clear of 90
  // degrees, where yaw and roll merge and many triples describe one rotation.
  for (glm::vec3 euler : {glm::vec3{0, 0, 0}, {30, 45, 60}, {350, 10, 0}, {0, 270, 15}, {80, 200, 300}}) {
    const glm::vec3 back = engine::math::EulerAngles(engine::math::Euler(euler));
    ExpectNear(back, euler);
  }
  // Pitching down by 90 points forward at -Y; turning by 90 points it at +X.
  ExpectNear(engine::math::Euler({90, 0, 0}) * engine::math::kForward, {0, -1, 0});
  ExpectNear(engine::math::Euler({0, 90, 0}) * engine::math::kForward, {1, 0, 0});
}

TEST(Transform, SiblingOrderAndFind) {
  engine::Runtime runtime;
  auto& root = GameObject::Create("Root");
  for (const char* name : {"A", "B", "C"}) GameObject::Create(name, &root.transform());
  engine::Transform* c = root.transform().Find("C");
  ASSERT_NE(c, nullptr);
  c->SetAsFirstSibling();
  EXPECT_EQ(root.transform().GetChild(0).gameObject().name(), "C");
  // Moving C to the front turns A, B, C into C, A, B, which leaves B at index 2.
  EXPECT_EQ(root.transform().Find("B")->GetSiblingIndex(), 2);
  GameObject::Create("Deep", c);
  EXPECT_NE(root.transform().Find("C/Deep"), nullptr);
  EXPECT_EQ(root.transform().Find("Deep"), nullptr) << "Find looks at direct children";

  // The root was never moved from the origin, so a target on the negative Z axis turns its forward
  // to -Z.
  root.transform().LookAt(glm::vec3{0, 0, -5});
  ExpectNear(root.transform().forward(), {0, 0, -1});
}

}  // namespace
