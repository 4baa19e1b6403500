#pragma once
// Functions: small helpers shared by the rounds, rooms and skills: list
// shuffles, circle placement and planar distance.
//
// Shuffles draw from Rand(), a generator of their own seeded from the
// engine's shared generator on first use, so a run with the same seed
// shuffles the same way.
#include <ranges>
#include <utility>

#include <glm/glm.hpp>

#include "engine/core/Random.h"

namespace game {

class Functions {
 public:
  static engine::Rng& Rand();

  // Fisher-Yates, in place.
  template <std::ranges::random_access_range List>
  static void Shuffle(List& list, engine::Rng& rng) {
    const auto size = static_cast<int>(std::ranges::size(list));
    for (int i = size - 1; i >= 1; --i) {
      const int j = rng.Range(0, i + 1);
      using std::swap;
      swap(std::ranges::begin(list)[i], std::ranges::begin(list)[j]);
    }
  }
  template <std::ranges::random_access_range List>
  static void Shuffle(List& list) {
    Shuffle(list, Rand());
  }

  // A random point on the circle around center in the X-Y plane.
  static glm::vec3 RandomCircle(glm::vec3 center, float radius);
  // The point at angleDegrees on the circle around center on the ground: the
  // height is always 0, whatever the centre's.
  static glm::vec3 CircleWithAngle(glm::vec3 center, float radius, float angleDegrees);
  // Distance ignoring height.
  static float DistanceXZ(glm::vec3 from, glm::vec3 to);
};

}  // namespace game
