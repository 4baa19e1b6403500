#include "engine/core/Random.h"

#include <algorithm>
#include <utility>

namespace engine {

// Floating-point steps below are separate statements so that no compiler fuses a multiply and
// an add into one rounding (FMA), which would change the sequences between builds.

Rng::Rng(std::uint32_t seed) : m_bits(seed) {}

void Rng::Seed(std::uint32_t seed) { m_bits.seed(seed); }

int Rng::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
  // Rejecting the top partial block of 2^32 keeps every value equally likely.
  const std::uint64_t limit = (std::uint64_t{1} << 32) / span * span;
  std::uint64_t bits = m_bits();
  while (bits >= limit) bits = m_bits();
  return static_cast<int>(min + static_cast<std::int64_t>(bits % span));
}

float Rng::Range(float min, float max) {
  if (min > max) std::swap(min, max);
  const float offset = (max - min) * Value();
  return std::min(max, min + offset);  // rounding must not step past max
}

float Rng::Value() {
  // 24 bits fill a float's mantissa exactly, and 2^24 - 1 maps the top one to 1.
  return static_cast<float>(m_bits() >> 8) / 16777215.0f;
}

glm::vec2 Rng::InsideUnitCircle() {
  // Rejection from the square: exact arithmetic only, no sin/cos, whose results differ
  // between maths libraries.
  while (true) {
    const float x = Range(-1.0f, 1.0f);
    const float y = Range(-1.0f, 1.0f);
    const float xx = x * x;
    const float yy = y * y;
    if (xx + yy <= 1.0f) return {x, y};
  }
}

void Random::InitState(std::uint32_t seed) { Shared().Seed(seed); }
int Random::Range(int min, int maxExclusive) { return Shared().Range(min, maxExclusive); }
float Random::Range(float min, float max) { return Shared().Range(min, max); }
float Random::value() { return Shared().Value(); }
glm::vec2 Random::insideUnitCircle() { return Shared().InsideUnitCircle(); }

Rng& Random::Shared() {
  static Rng shared(5489);  // std::mt19937's own default seed
  return shared;
}

}  // namespace engine
