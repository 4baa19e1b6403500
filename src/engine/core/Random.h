#pragma once
// Rng: a seeded random generator that produces the same sequences with every compiler and
// standard library: its raw bits come from std::mt19937, whose output the standard fixes, and
// the mapping from bits to ranges is our own.
// Random: the one shared Rng behind everything random in the game, so that a run is repeated by
// seeding it with the same --seed (InitState). Until then it starts from a fixed seed.
// Main thread only.
#include <cstdint>
#include <random>

#include <glm/vec2.hpp>

namespace engine {

class Rng {
 public:
  explicit Rng(std::uint32_t seed);

  void Seed(std::uint32_t seed);
  // In [min, maxExclusive); min when maxExclusive <= min.
  int Range(int min, int maxExclusive);
  // In [min, max], both ends included; the bounds may come in either order.
  float Range(float min, float max);
  // In [0, 1], both ends included.
  float Value();
  // A point inside or on the unit circle, uniform over its area.
  glm::vec2 InsideUnitCircle();

 private:
  std::mt19937 m_bits;
};

class Random {
 public:
  static void InitState(std::uint32_t seed);
  static int Range(int min, int maxExclusive);
  static float Range(float min, float max);
  static float value();
  static glm::vec2 insideUnitCircle();
  static Rng& Shared();
};

}  // namespace engine
