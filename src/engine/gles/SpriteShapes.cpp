/*
 * Builds new distance functions that own copies of their inputs, so the results can outlive them
 * and be nested freely. Nothing is evaluated until a canvas calls the outermost function with a
 * point.
 */
#include "engine/gles/SpriteShapes.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

}  // namespace

SpriteCanvas::Distance Union(std::vector<SpriteCanvas::Distance> shapes) {
  return [shapes = std::move(shapes)](glm::vec2 p) {
    // With no shapes the distance stays huge, so an empty union covers nothing.
    float d = 1e30f;
    for (const SpriteCanvas::Distance& shape : shapes) d = std::min(d, shape(p));
    return d;
  };
}

SpriteCanvas::Distance Intersect(SpriteCanvas::Distance a, SpriteCanvas::Distance b) {
  return [a = std::move(a), b = std::move(b)](glm::vec2 p) { return std::max(a(p), b(p)); };
}

SpriteCanvas::Distance Subtract(SpriteCanvas::Distance shape, SpriteCanvas::Distance hole) {
  // Negating the hole swaps its inside and outside, so the maximum is negative only within the
  // shape and outside the hole.
  return [shape = std::move(shape), hole = std::move(hole)](glm::vec2 p) { return std::max(shape(p), -hole(p)); };
}

SpriteCanvas::Distance Moved(SpriteCanvas::Distance shape, glm::vec2 offset) {
  return [shape = std::move(shape), offset](glm::vec2 p) { return shape(p - offset); };
}

SpriteCanvas::Distance Grow(SpriteCanvas::Distance shape, float amount) {
  return [shape = std::move(shape), amount](glm::vec2 p) { return shape(p) - amount; };
}

std::vector<glm::vec2> StarPoints(glm::vec2 center, float outer, float inner) {
  std::vector<glm::vec2> points;
  for (int i = 0; i < 10; ++i) {
    // Starts at -90 degrees, which is up because y runs down, and steps by 36 degrees; even
    // corners take the outer radius.
    const float angle = -kPi / 2 + kPi * static_cast<float>(i) / 5;
    const float r = i % 2 == 0 ? outer : inner;
    points.push_back(center + r * glm::vec2(std::cos(angle), std::sin(angle)));
  }
  return points;
}

}  // namespace engine
