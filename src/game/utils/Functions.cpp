#include "game/utils/Functions.h"

#include "engine/core/Runtime.h"

#include <cmath>
#include <limits>

namespace game {

namespace {

// One generator per run of the game, seeded from the shared one on first use,
// so that a restart shuffles as a new process would.
struct ShuffleRandom {
  explicit ShuffleRandom(engine::Runtime&)
      : rng(static_cast<std::uint32_t>(engine::Random::Range(0, std::numeric_limits<int>::max()))) {}
  engine::Rng rng;
};

}  // namespace

engine::Rng& Functions::Rand() { return engine::Runtime::Current().Subsystem<ShuffleRandom>().rng; }

glm::vec3 Functions::RandomCircle(glm::vec3 center, float radius) {
  const float angle = glm::radians(engine::Random::value() * 360.0f);
  return {center.x + std::sin(angle) * radius, center.y + std::cos(angle) * radius, center.z};
}

glm::vec3 Functions::CircleWithAngle(glm::vec3 center, float radius, float angleDegrees) {
  const float angle = glm::radians(angleDegrees);
  return {center.x + std::sin(angle) * radius, 0, center.z + std::cos(angle) * radius};
}

float Functions::DistanceXZ(glm::vec3 from, glm::vec3 to) {
  const float dx = from.x - to.x;
  const float dz = from.z - to.z;
  return std::sqrt(dx * dx + dz * dz);
}

}  // namespace game
