// The capsule–box contact: hand-made placements with known answers, and
// random placements checked against Bullet's general distance test.
#include <algorithm>
#include <cmath>
#include <random>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include "engine/physics/CapsuleBoxContact.h"
#include "support/CaseName.h"

namespace {

using engine::bullet::CapsuleAgainstBox;
using engine::bullet::CapsuleBoxContact;

struct PlacementCase {
  const char* name;
  btVector3 a, b;  // the capsule's segment, in the box's frame
  btScalar radius;
  btVector3 half;
  btScalar rounding;
  btVector3 normal;
  btVector3 pointOnBox;
  btScalar depth;
};

// A floor slab 20 × 0.2 × 20 (top face at y = 0.1) and a 1 m cube.
const btVector3 kSlab(10, 0.1f, 10);
const btVector3 kCube(0.5f, 0.5f, 0.5f);

const PlacementCase kPlacements[] = {
    {"StandingAboveTheFloor", {1, 0.6f, 2}, {1, 1.6f, 2}, 0.3f, kSlab, 0, {0, 1, 0}, {1, 0.1f, 2}, 0.2f},
    {"SunkIntoTheFloor", {1, 0.35f, 2}, {1, 1.35f, 2}, 0.3f, kSlab, 0, {0, 1, 0}, {1, 0.1f, 2}, -0.05f},
    {"RoundedFloorReachesHigher",
     {1, 0.6f, 2},
     {1, 1.6f, 2},
     0.3f,
     btVector3(10, 0.06f, 10),
     0.04f,
     {0, 1, 0},
     {1, 0.1f, 2},
     0.2f},
    // Upright beside a wall face: the whole height touches, the contact sits in its middle.
    {"AlongAWall", {0.8f, -0.2f, 0}, {0.8f, 0.2f, 0}, 0.25f, kCube, 0, {1, 0, 0}, {0.5f, 0, 0}, 0.05f},
    // A sphere (no segment) off a corner: the normal points from the corner.
    {"SphereOffACorner",
     {1, 1, 1},
     {1, 1, 1},
     0.1f,
     kCube,
     0,
     btVector3(1, 1, 1).normalized(),
     {0.5f, 0.5f, 0.5f},
     btScalar(0.8660254f - 0.1f)},
    // Lying across the cube's top, its middle sunk in: the nearest way out is up.
    {"ThroughTheTop", {-2, 0.4f, 0}, {2, 0.4f, 0}, 0.2f, kCube, 0, {0, 1, 0}, {0, 0.5f, 0}, -0.3f},
    // Through the cube from side to side near one face: out through that face.
    {"ThroughNearAFace", {0.3f, 0, -2}, {0.3f, 0, 2}, 0.1f, kCube, 0, {1, 0, 0}, {0.5f, 0, 0}, -0.3f},
};

class CapsuleBoxPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(CapsuleBoxPlacement, GivesTheContactOfTheShapes) {
  const PlacementCase& c = GetParam();
  const CapsuleBoxContact contact = CapsuleAgainstBox(c.a, c.b, c.radius, c.half, c.rounding);
  EXPECT_NEAR(contact.depth, c.depth, 1e-5f);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(contact.normal[i], c.normal[i], 1e-5f) << "normal " << i;
    EXPECT_NEAR(contact.pointOnBox[i], c.pointOnBox[i], 1e-5f) << "point " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Placements, CapsuleBoxPlacement, testing::ValuesIn(kPlacements), test::CaseName());

// The distance from a point to a segment.
btScalar ToSegment(const btVector3& p, const btVector3& a, const btVector3& b) {
  const btVector3 d = b - a;
  const btScalar t = d.length2() > 0 ? std::clamp((p - a).dot(d) / d.length2(), btScalar(0), btScalar(1)) : 0;
  return (p - (a + d * t)).length();
}

// The distance from a point to the solid box |x_i| <= half_i.
btScalar ToBox(const btVector3& p, const btVector3& half) {
  btVector3 outside;
  for (int i = 0; i < 3; ++i) outside[i] = std::max(std::abs(p[i]) - half[i], btScalar(0));
  return outside.length();
}

// Random capsules near random boxes (Bullet's shapes, margins included),
// wherever the shapes' cores stay apart: the gap is the true one (sampled
// along the segment) and never more than Bullet's general test gives (which
// stops early: by 3 cm in one of these placements), and the contact joins a
// point of the box's surface to the nearest point of the capsule's.
TEST(CapsuleBoxContact, MatchesBulletsDistanceTestApart) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(-1, 1), size(0.1f, 1.5f);
  int compared = 0;
  for (int round = 0; round < 2000; ++round) {
    btBoxShape box(btVector3(size(random), size(random), size(random)));
    btCapsuleShape capsule(size(random) * 0.5f, size(random) * 2);
    const btTransform boxPose(btQuaternion(btVector3(unit(random), unit(random), unit(random)), unit(random) * 3),
                              btVector3(unit(random), unit(random), unit(random)));
    const btTransform capsulePose(btQuaternion(btVector3(unit(random), unit(random), unit(random)), unit(random) * 3),
                                  btVector3(unit(random), unit(random), unit(random)) * 3);

    btGjkEpaSolver2::sResults bullet;
    if (!btGjkEpaSolver2::Distance(&capsule, capsulePose, &box, boxPose, btVector3(1, 0, 0), bullet)) continue;
    if (bullet.distance < 1e-3f) continue;  // between the segment and the core box
    ++compared;

    const btTransform inBox = boxPose.inverseTimes(capsulePose);
    const btVector3 a = inBox(btVector3(0, capsule.getHalfHeight(), 0));
    const btVector3 b = inBox(btVector3(0, -capsule.getHalfHeight(), 0));
    const btVector3 core = box.getHalfExtentsWithoutMargin();
    const CapsuleBoxContact contact = CapsuleAgainstBox(a, b, capsule.getRadius(), core, box.getMargin());
    const btScalar bulletDepth = bullet.distance - capsule.getRadius() - box.getMargin();
    ASSERT_LE(contact.depth, bulletDepth + 1e-5f) << "placement " << round;
    btScalar sampled = ToBox(a, core);
    for (int i = 1; i <= 4000; ++i) sampled = std::min(sampled, ToBox(a + (b - a) * (btScalar(i) / 4000), core));
    EXPECT_NEAR(contact.depth, sampled - capsule.getRadius() - box.getMargin(), 1e-4f) << "placement " << round;
    EXPECT_NEAR(contact.normal.length(), 1, 1e-5f) << "placement " << round;
    EXPECT_NEAR(ToBox(contact.pointOnBox, core), box.getMargin(), 1e-4f) << "placement " << round;
    const btVector3 onCapsuleCore = contact.pointOnBox + contact.normal * (contact.depth + capsule.getRadius());
    EXPECT_LT(ToSegment(onCapsuleCore, a, b), 1e-4f) << "placement " << round;
  }
  EXPECT_GT(compared, 1000);
}

}  // namespace
