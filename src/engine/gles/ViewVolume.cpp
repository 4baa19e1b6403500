/*
 * Derives six planes and eight world-space corners from a view-projection matrix and tests boxes
 * against them. Touches is the cheap test, box against planes. CornersWithin does the exact
 * clipping, using the planes and corners together. The planes face inwards and have unit normals,
 * so a point's plane value is its distance in world units, and the tests rely on this.
 */
#include "engine/gles/ViewVolume.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kSlack = 1e-3f;  // world units: what grazes a plane is inside

// The edges of a box whose corners are numbered by their bits (x, y, z).
constexpr int kEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                               {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

}  // namespace

ViewVolume::ViewVolume(const glm::mat4& viewProjection) {
  const glm::mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    // A point is inside on this axis when -w <= x and x <= w, that is when (row 3 + row x) and
    // (row 3 - row x) both give at least 0 with it. The transpose is there because glm indexes
    // matrices by column.
    m_planes[2 * axis] = rows[3] + rows[axis];
    m_planes[2 * axis + 1] = rows[3] - rows[axis];
  }
  for (glm::vec4& plane : m_planes) plane /= glm::length(glm::vec3(plane));
  const glm::mat4 inverse = glm::inverse(viewProjection);
  for (int i = 0; i < 8; ++i) {
    // Corners of the clip cube go back to the world through the inverse; a perspective matrix
    // leaves w other than 1, hence the division.
    const glm::vec4 p = inverse * glm::vec4(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1, 1);
    m_corners[i] = glm::vec3(p) / p.w;
  }
}

bool ViewVolume::Touches(const Bounds& box) const {
  for (const glm::vec4& plane : m_planes) {
    const glm::vec3 normal(plane);
    // Tests the box corner farthest along the normal. With normal (1, 0, 0), the centre at
    // distance -3 and extents.x 2, that corner is at -1, so the whole box is outside.
    if (glm::dot(normal, box.center) + glm::dot(glm::abs(normal), box.extents) + plane.w < -kSlack) return false;
  }
  return true;
}

bool ViewVolume::Inside(glm::vec3 point) const {
  for (const glm::vec4& plane : m_planes)
    if (glm::dot(glm::vec3(plane), point) + plane.w < -kSlack) return false;
  return true;
}

void ViewVolume::CornersWithin(const Bounds& box, std::vector<glm::vec3>& points) const {
  // The corners of the meeting of two convex volumes: each one's corners
  // inside the other, and each one's edges crossing the other's faces.
  const glm::vec3 low = box.min(), high = box.max();
  auto inBox = [&](glm::vec3 p) {
    return glm::all(glm::lessThanEqual(low - kSlack, p)) && glm::all(glm::lessThanEqual(p, high + kSlack));
  };
  std::array<glm::vec3, 8> boxCorners;
  for (int i = 0; i < 8; ++i) boxCorners[i] = {i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z};

  points.assign(boxCorners.begin(), boxCorners.end());
  // Here the sign is turned to test the corner nearest to being outside; if it passes each plane,
  // the box's own corners are the answer.
  if (std::all_of(m_planes.begin(), m_planes.end(), [&](const glm::vec4& plane) {
        return glm::dot(glm::vec3(plane), box.center) - glm::dot(glm::abs(glm::vec3(plane)), box.extents) + plane.w >=
               0;
      }))
    return;  // wholly inside
  points.clear();
  for (glm::vec3 corner : m_corners)
    if (inBox(corner)) points.push_back(corner);
  for (glm::vec3 corner : boxCorners)
    if (Inside(corner)) points.push_back(corner);
  for (const auto& edge : kEdges) {
    const glm::vec3 p = m_corners[edge[0]], q = m_corners[edge[1]];
    for (int axis = 0; axis < 3; ++axis)
      for (float side : {low[axis], high[axis]}) {
        const float along = q[axis] - p[axis];
        // An edge running parallel to the face has no single crossing, and dividing by its tiny
        // length would blow up.
        if (std::abs(along) < 1e-12f) continue;
        const float t = (side - p[axis]) / along;
        if (t < 0 || t > 1) continue;
        if (const glm::vec3 x = p + (q - p) * t; inBox(x)) points.push_back(x);
      }
  }
  for (const auto& edge : kEdges) {
    const glm::vec3 p = boxCorners[edge[0]], q = boxCorners[edge[1]];
    for (const glm::vec4& plane : m_planes) {
      const float dp = glm::dot(glm::vec3(plane), p) + plane.w, dq = glm::dot(glm::vec3(plane), q) + plane.w;
      // Ends on the same side mean no crossing. Past this check dp - dq cannot be 0: dp 3 and dq
      // -1 cross at 3 / 4 of the edge.
      if ((dp < 0) == (dq < 0)) continue;
      if (const glm::vec3 x = p + (q - p) * (dp / (dp - dq)); Inside(x)) points.push_back(x);
    }
  }
}

}  // namespace engine
