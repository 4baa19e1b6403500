#include "engine/physics/CapsuleBoxContact.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

namespace engine::bullet {
namespace {

// Closer than this (m), the segment counts as reaching into the box: the
// direction between the closest points is no longer a usable normal.
constexpr btScalar kTouching = 1e-5f;

btVector3 ClosestOnBox(const btVector3& p, const btVector3& half) {
  return {std::clamp(p.x(), -half.x(), half.x()), std::clamp(p.y(), -half.y(), half.y()),
          std::clamp(p.z(), -half.z(), half.z())};
}

// The parameter t in [0, 1] of the segment point a + t·d nearest the box.
// Along the segment the squared distance is convex, and quadratic between the
// parameters where the segment crosses a plane of the box's faces: walking
// those pieces in order, the first whose own minimum is not past its end
// holds the nearest point.
btScalar NearestParameter(const btVector3& a, const btVector3& d, const btVector3& half) {
  std::array<btScalar, 7> cuts;
  int count = 0;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0) continue;
    for (const btScalar plane : {-half[i], half[i]}) {
      const btScalar t = (plane - a[i]) / d[i];
      if (!(t > 0 && t < 1)) continue;
      int at = count++;
      for (; at > 0 && cuts[at - 1] > t; --at) cuts[at] = cuts[at - 1];
      cuts[at] = t;
    }
  }
  cuts[count++] = 1;

  btScalar t0 = 0;
  for (int k = 0; k < count; ++k) {
    const btScalar t1 = cuts[k], middle = (t0 + t1) / 2;
    if (t1 <= t0) continue;  // two planes crossed at once
    const btVector3 p = a + d * middle;
    // On this piece each coordinate stays beyond one face plane or between
    // the two: the squared distance is the sum over the coordinates beyond.
    btScalar slope = 0, curvature = 0;
    for (int i = 0; i < 3; ++i) {
      const btScalar side = p[i] > half[i] ? 1 : p[i] < -half[i] ? -1 : 0;
      if (side == 0) continue;
      slope += d[i] * (side * half[i] - a[i]);
      curvature += d[i] * d[i];
    }
    // A flat piece (the segment running along a face) touches at its middle.
    if (curvature == 0) return middle;
    const btScalar t = slope / curvature;
    if (t < t1) return std::max(t, t0);
    t0 = t1;
  }
  return 1;
}

// The middle of the part of the segment within `half` (which it reaches).
btVector3 MiddleWithin(const btVector3& a, const btVector3& d, const btVector3& half) {
  btScalar from = 0, to = 1;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0) continue;
    btScalar t0 = (-half[i] - a[i]) / d[i], t1 = (half[i] - a[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    from = std::max(from, t0);
    to = std::min(to, t1);
  }
  return a + d * (from <= to ? (from + to) / 2 : from);
}

CapsuleBoxContact Penetration(const btVector3& a, const btVector3& b, btScalar radius, const btVector3& half,
                              btScalar rounding) {
  const btScalar reach = radius + rounding;
  const btVector3 d = b - a;
  // Where the push is the same all along the segment (it lies across the
  // axis), the contact is in the middle of the part that cuts in.
  const btVector3 inside = MiddleWithin(a, d, half + btVector3(reach, reach, reach));
  btScalar push = std::numeric_limits<btScalar>::max();
  btVector3 normal(0, 1, 0), deepest = inside;
  for (int i = 0; i < 3; ++i) {
    for (const btScalar side : {btScalar(1), btScalar(-1)}) {
      const btScalar lowA = side * a[i], lowB = side * b[i];
      const btScalar out = half[i] + reach - std::min(lowA, lowB);
      if (out >= push) continue;
      push = out;
      normal = btVector3(0, 0, 0);
      normal[i] = side;
      deepest = lowA < lowB ? a : lowB < lowA ? b : inside;
    }
  }
  for (int i = 0; i < 3; ++i) {
    btVector3 edge(0, 0, 0);
    edge[i] = 1;
    btVector3 axis = d.cross(edge);
    const btScalar length = axis.length();
    if (length <= 1e-6f * d.length()) continue;
    axis /= length;
    btScalar offset = axis.dot(a);
    if (offset < 0) {
      axis = -axis;
      offset = -offset;
    }
    const btScalar extent =
        half.x() * std::abs(axis.x()) + half.y() * std::abs(axis.y()) + half.z() * std::abs(axis.z());
    const btScalar out = extent + reach - offset;
    if (out >= push) continue;
    push = out;
    normal = axis;
    deepest = inside;
  }
  // The capsule's deepest point, pushed out by `push`, lands on the box.
  btVector3 onBox = deepest + normal * (push - radius);
  const btVector3 grown = half + btVector3(rounding, rounding, rounding);
  onBox = ClosestOnBox(onBox, grown);
  return {normal, onBox, -push};
}

}  // namespace

CapsuleBoxContact CapsuleAgainstBox(const btVector3& a, const btVector3& b, btScalar radius,
                                    const btVector3& halfExtents, btScalar rounding) {
  const btVector3 d = b - a;
  const btVector3 nearest = a + d * NearestParameter(a, d, halfExtents);
  const btVector3 onCore = ClosestOnBox(nearest, halfExtents);
  const btVector3 gap = nearest - onCore;
  const btScalar distance = gap.length();
  if (distance <= kTouching) return Penetration(a, b, radius, halfExtents, rounding);
  const btVector3 normal = gap / distance;
  return {normal, onCore + normal * rounding, distance - radius - rounding};
}

namespace {

// The capsule's segment in the box's frame (a vector times a basis
// multiplies by the basis's transpose).
struct Segment {
  Segment(const btCapsuleShape& capsule, const btTransform& capsulePose, const btTransform& boxPose) {
    const btVector3 centre = (capsulePose.getOrigin() - boxPose.getOrigin()) * boxPose.getBasis();
    const btVector3 half =
        (capsulePose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight()) * boxPose.getBasis();
    a = centre + half;
    b = centre - half;
  }
  btVector3 a, b;
};

}  // namespace

CapsuleBoxContact CapsuleAgainstBox(const btCapsuleShape& capsule, const btTransform& capsulePose,
                                    const btBoxShape& box, const btTransform& boxPose) {
  const Segment segment(capsule, capsulePose, boxPose);
  return CapsuleAgainstBox(segment.a, segment.b, capsule.getRadius(), box.getHalfExtentsWithoutMargin(),
                           box.getMargin());
}

bool CapsuleTouchesBox(const btCapsuleShape& capsule, const btTransform& capsulePose, const btBoxShape& box,
                       const btTransform& boxPose) {
  const Segment segment(capsule, capsulePose, boxPose);
  const btVector3& half = box.getHalfExtentsWithMargin();
  const btVector3 d = segment.b - segment.a;
  const btVector3 nearest = segment.a + d * NearestParameter(segment.a, d, half);
  return (nearest - ClosestOnBox(nearest, half)).length2() <= capsule.getRadius() * capsule.getRadius();
}

}  // namespace engine::bullet
