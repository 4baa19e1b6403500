// Ray casts and sphere overlaps: layers, triggers, ordering, limits.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/Physics.h"
#include "support/CaseName.h"

namespace {

using engine::Collider;
using engine::GameObject;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using Names = std::vector<std::string>;

constexpr int kOtherLayer = 8;
// Layer n is bit n of a mask, so this is every bit set except bit 8.
constexpr uint32_t kAllButOther = ~(1u << kOtherLayer);

// Boxes across the +Z axis: "Near" (faces at 1.5 and 2.5), a trigger at 3,
// one on another layer at 4, "Far" at 6, and one on "Ignore Raycast" at 8.
void BuildLine() {
  // The faces a ray from the origin meets first are at z = 1.5, 2.75, 3.75, 5.75 and 7.75, half a
  // box size before each centre. The distance limits in the cases are chosen against these.
  test::Box("Near", {0, 0, 2}, glm::vec3(1));
  test::Box("Trigger", {0, 0, 3}, glm::vec3(0.5f)).GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
  test::Box("OtherLayer", {0, 0, 4}, glm::vec3(0.5f)).SetLayer(kOtherLayer);
  test::Box("Far", {0, 0, 6}, glm::vec3(0.5f));
  test::Box("Ignored", {0, 0, 8}, glm::vec3(0.5f)).SetLayer("Ignore Raycast");
}

struct RayCase {
  const char* name;
  glm::vec3 origin;
  // Size of the hit buffer, and so the most hits the call can return.
  std::size_t capacity;
  float maxDistance;
  uint32_t mask;
  QueryTriggerInteraction triggers;
  // Names in order of distance from the origin; the order is compared too.
  Names expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const RayCase& c, std::ostream* out) { *out << c.name; }

class Rays : public testing::TestWithParam<RayCase> {};

// Runs each case through both calls. The buffered one must give the expected names in order, and
// the single one must hit exactly when something is expected and agree with the first buffered
// hit.
TEST_P(Rays, RayCastHonoursLayersAndReturnsHitsByDistance) {
  engine::Runtime runtime;
  BuildLine();
  const RayCase& c = GetParam();
  std::vector<RaycastHit> hits(c.capacity);
  const int count = Physics::RaycastNonAlloc({c.origin, {0, 0, 1}}, hits, c.maxDistance, c.mask, c.triggers);
  Names names;
  // Starts at 0, so the first pass also rules out a negative distance; equal distances are
  // accepted.
  float previous = 0;
  for (int i = 0; i < count; ++i) {
    names.push_back(hits[i].collider->gameObject().name());
    EXPECT_GE(hits[i].distance, previous);
    previous = hits[i].distance;
  }
  EXPECT_EQ(names, c.expected);

  RaycastHit nearest;
  ASSERT_EQ(Physics::Raycast(c.origin, {0, 0, 1}, c.maxDistance, c.mask, nearest, c.triggers), !c.expected.empty());
  if (count > 0) {
    EXPECT_EQ(nearest.collider, hits[0].collider);
    // Holds because the ray runs along +Z with unit length: the z of the hit is the origin's z
    // plus the distance.
    EXPECT_NEAR(nearest.point.z, c.origin.z + nearest.distance, 1e-4f);
  }
}

constexpr float kInf = Physics::kInfinity;
constexpr uint32_t kDefault = Physics::kDefaultRaycastLayers;
// The cases that pass this expect "Trigger" among the hits, so they rely on the global setting
// letting queries hit triggers.
constexpr auto kUseGlobal = QueryTriggerInteraction::UseGlobal;

// A limit of 3.6 takes the trigger at 2.75 but not the box at 3.75, and 1.0 ends before the first
// face at 1.5. The ray starting at z = 2 begins in the middle of "Near", which spans 1.5 to 2.5,
// and must not report it. The mask case combines two masks with &, so both the other layer and
// whatever the default mask leaves out are skipped.
INSTANTIATE_TEST_SUITE_P(
    Cases, Rays,
    testing::Values(
        RayCase{"DefaultLayersHitEverythingButIgnoreRaycast",
                {0, 0, 0},
                8,
                kInf,
                kDefault,
                kUseGlobal,
                {"Near", "Trigger", "OtherLayer", "Far"}},
        RayCase{"AllLayers",
                {0, 0, 0},
                8,
                kInf,
                Physics::kAllLayers,
                kUseGlobal,
                {"Near", "Trigger", "OtherLayer", "Far", "Ignored"}},
        RayCase{
            "MaskLeavesOutALayer", {0, 0, 0}, 8, kInf, kAllButOther& kDefault, kUseGlobal, {"Near", "Trigger", "Far"}},
        RayCase{"TriggersIgnored",
                {0, 0, 0},
                8,
                kInf,
                kDefault,
                QueryTriggerInteraction::Ignore,
                {"Near", "OtherLayer", "Far"}},
        RayCase{"FullBufferKeepsTheNearest", {0, 0, 0}, 2, kInf, kDefault, kUseGlobal, {"Near", "Trigger"}},
        RayCase{"MaxDistance", {0, 0, 0}, 8, 3.6f, kDefault, kUseGlobal, {"Near", "Trigger"}},
        RayCase{"StartingInsideSkipsThatCollider",
                {0, 0, 2},
                8,
                kInf,
                kDefault,
                kUseGlobal,
                {"Trigger", "OtherLayer", "Far"}},
        RayCase{"NothingInRange", {0, 0, 0}, 8, 1.0f, kDefault, kUseGlobal, {}}),
    test::CaseName());

TEST(Rays, HitReportsPointNormalAndSeesTransformsMovedByHand) {
  engine::Runtime runtime;
  BuildLine();
  RaycastHit hit;
  // The direction has length 2, yet the distance must come out as 1.5 in world units. Measured in
  // multiples of the direction it would be 0.75.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, Physics::kInfinity, kDefault, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Near");
  EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
  EXPECT_NEAR(glm::distance(hit.point, glm::vec3(0, 0, 1.5f)), 0, 1e-4f);
  EXPECT_NEAR(glm::distance(hit.normal, glm::vec3(0, 0, -1)), 0, 1e-4f);

  // No step runs between the move and the ray, so the query itself has to pick up the new
  // transform. With a stale position "Near" would still be hit at 1.5. Triggers are ignored here
  // because the one at 2.75 would otherwise come before "OtherLayer".
  GameObject::Find("Near")->transform().SetPosition({0, 0, 10});
  ASSERT_TRUE(
      Physics::Raycast({0, 0, 0}, {0, 0, 1}, Physics::kInfinity, kDefault, hit, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->gameObject().name(), "OtherLayer");
}

// A trigger under a kinematic body, moved with the body by MovePosition: the
// next ray finds it where the step left it.
TEST(Rays, SeeATriggerMovedWithItsBodyInTheStep) {
  engine::Runtime runtime;
  engine::Rigidbody& body = test::Ball("Carrier", {0, 0, 0}, 0.2f);
  body.SetIsKinematic(true);
  auto& sensor = GameObject::Create("Sensor", &body.transform());
  // One metre along z from the carrier, whose radius is 0.2, so the downward ray at z = 1 can meet
  // only the sensor.
  sensor.transform().SetLocalPosition({0, 0, 1});
  sensor.AddComponent<engine::SphereCollider>(0.3f).SetIsTrigger(true);
  test::RunSteps(1);
  // Takes effect in the step that follows. The sensor is then centred at (5, 0, 1), and the ray
  // from above meets its top at y = 0.3.
  body.MovePosition({5, 0, 0});
  test::RunSteps(1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({5, 5, 1}, {0, -1, 0}, Physics::kInfinity, kDefault, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Sensor");
  EXPECT_NEAR(hit.point.y, 0.3f, 1e-4f);
}

struct OverlapCase {
  const char* name;
  float radius;
  uint32_t mask;
  QueryTriggerInteraction triggers;
  // Compared with order, which here is the order in which the test creates the objects, not their
  // distance: "Part" is as near as "One" but comes last.
  Names expected;
};

void PrintTo(const OverlapCase& c, std::ostream* out) { *out << c.name; }

class Overlaps : public testing::TestWithParam<OverlapCase> {};

TEST_P(Overlaps, OverlapSphereFindsCollidersWithinTheRadius) {
  engine::Runtime runtime;
  // Balls of radius 0.25 whose near sides are 0.75, 1.75 and 2.75 from the
  // origin, a trigger at 1.25 and, on a moving body, a child collider at 0.75.
  test::Ball("One", {1, 0, 0}, 0.25f).SetUseGravity(false);
  test::Ball("Two", {0, 2, 0}, 0.25f).SetUseGravity(false);
  test::Box("Three", {0, 0, 3}, glm::vec3(0.5f)).SetLayer(kOtherLayer);
  test::Box("Trigger", {-1.5f, 0, 0}, glm::vec3(0.5f)).GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
  // The body's own box is 4.75 from the origin, out of reach of every case. Its child sits at (0,
  // -1, 0) in the world, which puts the near side at 0.75. A query that placed the child by its
  // local position would miss it.
  auto& body = test::Box("Body", {0, -5, 0}, glm::vec3(0.5f));
  auto& part = GameObject::Create("Part", &body.transform());
  part.transform().SetLocalPosition({0, 4, 0});
  part.AddComponent<engine::SphereCollider>(0.25f);
  // Added after the child collider exists, so the new body has to take in a collider already
  // there. No step is run before the query.
  body.AddComponent<engine::Rigidbody>().SetIsKinematic(true);

  Names names;
  for (Collider* c : Physics::OverlapSphere({0, 0, 0}, GetParam().radius, GetParam().mask, GetParam().triggers))
    names.push_back(c->gameObject().name());
  EXPECT_EQ(names, GetParam().expected);
}

// Each radius falls between two of the distances: 0.5 is short of 0.75, 1.0 lies between 0.75 and
// 1.25, 1.5 between 1.25 and 1.75, and 3.0 is past 2.75 but short of the parent body at 4.75.
INSTANTIATE_TEST_SUITE_P(
    Cases, Overlaps,
    testing::Values(
        OverlapCase{"Small", 0.5f, Physics::kAllLayers, kUseGlobal, {}},
        OverlapCase{"ReachesTheNearest", 1.0f, Physics::kAllLayers, kUseGlobal, {"One", "Part"}},
        OverlapCase{"TriggersCount", 1.5f, Physics::kAllLayers, kUseGlobal, {"One", "Trigger", "Part"}},
        OverlapCase{"TriggersIgnored", 1.5f, Physics::kAllLayers, QueryTriggerInteraction::Ignore, {"One", "Part"}},
        OverlapCase{"Large", 3.0f, Physics::kAllLayers, kUseGlobal, {"One", "Two", "Three", "Trigger", "Part"}},
        OverlapCase{"MaskLeavesOutALayer", 3.0f, kAllButOther, kUseGlobal, {"One", "Two", "Trigger", "Part"}}),
    test::CaseName());

// A large sphere, as the tutorial's jump hint uses: off its diagonals the
// boxes of colliders meet the sphere's box well beyond the radius; only those
// the sphere really reaches count.
TEST(OverlapSphere, ALargeSphereReachesNoFurtherThanItsRadius) {
  engine::Runtime runtime;
  const float radius = 7.8f;
  // About 5.445 on both axes. The box's centre is 0.1 further out and its half size is 0.1, so its
  // near edge is at (d, d), exactly 7.7 from the origin and just within 7.8.
  const float d = 7.7f / std::sqrt(2.f);
  test::Box("InsideOnTheDiagonal", {0, d + 0.1f, d + 0.1f}, glm::vec3(0.2f));  // near corner 7.7 away
  // Its near edge is at 5.8 on both axes. Each axis alone is below 7.8, so a test of bounding
  // boxes would let it through, but the true distance is 5.8 × √2, about 8.2.
  test::Box("BeyondOnTheDiagonal", {0, -5.9f, 5.9f}, glm::vec3(0.2f));         // 8.2 away
  test::Box("BeyondInACorner", {-6.5f, 0, -6.5f}, glm::vec3(1));               // 8.5 away
  test::Ball("BeyondAlongAnAxis", {0, 0, -8.1f}, 0.25f).SetUseGravity(false);  // 0.05 beyond
  Names names;
  for (Collider* c : Physics::OverlapSphere({0, 0, 0}, radius)) names.push_back(c->gameObject().name());
  // The whole list is compared, so any extra collider fails the test as surely as a missing one.
  EXPECT_EQ(names, Names{"InsideOnTheDiagonal"});
}

// The point of a collider nearest to a point, on turned and scaled shapes: on
// the surface from outside, the point itself from inside.
TEST(ClosestPoint, LiesOnTheShapeFromOutsideAndIsThePointFromInside) {
  engine::Runtime runtime;
  auto& box = test::Box("Box", {1, 0, 0}, {2, 1, 1});
  // After the turn the box spans x 0.5 to 1.5, y -0.5 to 0.5 and z -1 to 1. The expected points
  // follow from clamping to those ranges: (3, 2, 0) becomes (1.5, 0.5, 0).
  box.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));  // 2 m along z now
  auto& ball = GameObject::Create("Ball");
  ball.transform().SetPosition({0, 5, 0});
  ball.transform().SetLocalScale(glm::vec3(2));
  auto& sphere = ball.AddComponent<engine::SphereCollider>(0.5f);  // 1 m once scaled
  auto& pole = GameObject::Create("Pole");
  pole.transform().SetPosition({0, 0, 5});
  // The height of 3 includes the caps, so the capsule ends at x = ±1.5 and its straight part runs
  // between x = -1 and 1. That is why (4, 0, 5) maps to 1.5.
  auto& capsule = pole.AddComponent<engine::CapsuleCollider>(0.5f, 3.0f, engine::CapsuleDirection::X);

  struct Case {
    // A reference, so the collider must outlive the table; the objects stay in place for the whole
    // test.
    const Collider& collider;
    glm::vec3 point, expected;
  };
  const Case cases[] = {
      {*box.GetComponent<engine::BoxCollider>(), {1, 0, 3}, {1, 0, 1}},        // beyond the far end
      {*box.GetComponent<engine::BoxCollider>(), {3, 2, 0}, {1.5f, 0.5f, 0}},  // off an edge
      {*box.GetComponent<engine::BoxCollider>(), {1.2f, 0, 0.5f}, {1.2f, 0, 0.5f}},
      {sphere, {0, 8, 0}, {0, 6, 0}},
      {sphere, {0, 5.5f, 0}, {0, 5.5f, 0}},
      {capsule, {0, 2, 5}, {0, 0.5f, 5}},  // beside the middle
      {capsule, {4, 0, 5}, {1.5f, 0, 5}},  // beyond an end cap
      {capsule, {1.2f, 0, 5}, {1.2f, 0, 5}},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(glm::distance(c.collider.ClosestPoint(c.point), c.expected), 0, 1e-5f)
        << c.collider.gameObject().name() << " from " << c.point.x << ", " << c.point.y << ", " << c.point.z;
}

}  // namespace
