// The view volume: which boxes a camera can show, and the corners of the part
// of a box it shows, which must span every point of the box in view.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/gles/ViewVolume.h"

namespace {

using engine::Bounds;
using engine::ViewVolume;

// A camera at (0, 6, -8) looking at the origin, 60 degrees tall, 9:16.
glm::mat4 Perspective() {
  return glm::perspective(glm::radians(60.0f), 9.0f / 16.0f, 0.3f, 100.0f) *
         glm::lookAt(glm::vec3(0, 6, -8), glm::vec3(0), glm::vec3(0, 1, 0));
}

struct TouchCase {
  const char* what;
  Bounds box;
  bool touches;
};

TEST(ViewVolumeTest, TouchesWhatCanBeSeenAndNotWhatLiesWhollyOutside) {
  const ViewVolume volume(Perspective());
  const TouchCase cases[] = {
      {"at the centre", {{0, 0, 0}, {0.5f, 0.5f, 0.5f}}, true},
      {"behind the camera", {{0, 6, -12}, {1, 1, 1}}, false},
      {"far to the side", {{30, 0, 0}, {1, 1, 1}}, false},
      {"beyond the far plane", {{0, -60, 90}, {1, 1, 1}}, false},
      {"across the side plane", {{4, 0, 0}, {2, 0.5f, 0.5f}}, true},
      {"around the whole volume", {{0, 0, 0}, {500, 500, 500}}, true},
      {"a floor under the view", {{0, -0.1f, 0}, {50, 0.1f, 50}}, true},
  };
  for (const TouchCase& c : cases) EXPECT_EQ(volume.Touches(c.box), c.touches) << c.what;
}

TEST(ViewVolumeTest, TheCornersWithinAnOrthographicViewAreTheBoxClippedToIt) {
  // x -2..2, y -1..1, z -10..-1 in the world (the view looks down -z from the origin).
  const ViewVolume volume(glm::ortho(-2.0f, 2.0f, -1.0f, 1.0f, 1.0f, 10.0f));
  std::vector<glm::vec3> corners;
  volume.CornersWithin({{0, 0, -5}, {100, 0.1f, 100}}, corners);
  ASSERT_FALSE(corners.empty());
  glm::vec3 low(1e9f), high(-1e9f);
  for (glm::vec3 p : corners) low = glm::min(low, p), high = glm::max(high, p);
  const glm::vec3 expectedLow{-2, -0.1f, -10}, expectedHigh{2, 0.1f, -1};
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(low[axis], expectedLow[axis], 1e-3f) << axis;
    EXPECT_NEAR(high[axis], expectedHigh[axis], 1e-3f) << axis;
  }
  volume.CornersWithin({{0, 5, -5}, {1, 1, 1}}, corners);
  EXPECT_TRUE(corners.empty()) << "above the view";
}

TEST(ViewVolumeTest, TheCornersWithinSpanEveryPointOfTheBoxInView) {
  const glm::mat4 viewProjection = Perspective();
  const ViewVolume volume(viewProjection);
  const Bounds boxes[] = {
      {{0, 0, 0}, {0.5f, 0.5f, 0.5f}},  // wholly inside
      {{0, -0.1f, 0}, {40, 0.1f, 40}},  // a floor larger than the view
      {{3.5f, 1, 2}, {2, 1.5f, 0.3f}},  // a wall across the side
      {{0, 3, -6}, {1, 1, 4}},          // through the near plane
  };
  for (const Bounds& box : boxes) {
    std::vector<glm::vec3> corners;
    volume.CornersWithin(box, corners);
    ASSERT_FALSE(corners.empty());
    glm::vec3 low(1e9f), high(-1e9f);
    for (glm::vec3 p : corners) low = glm::min(low, p), high = glm::max(high, p);
    int seen = 0;
    for (int i = 0; i <= 20; ++i)
      for (int j = 0; j <= 20; ++j)
        for (int k = 0; k <= 20; ++k) {
          const glm::vec3 p = box.min() + box.size() * glm::vec3(i, j, k) / 20.0f;
          const glm::vec4 clip = viewProjection * glm::vec4(p, 1);
          if (glm::any(glm::greaterThan(glm::abs(glm::vec3(clip)), glm::vec3(clip.w)))) continue;
          ++seen;
          EXPECT_TRUE(glm::all(glm::lessThanEqual(low - 1e-3f, p)) && glm::all(glm::lessThanEqual(p, high + 1e-3f)))
              << "a point in view at " << p.x << ", " << p.y << ", " << p.z << " lies outside the corners' span";
        }
    EXPECT_GT(seen, 0);
  }
}

}  // namespace
