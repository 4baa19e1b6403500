#pragma once
// ColorHelper: the display colour of each colour-layout value (the colour
// fields of the colour runner mode), alpha 1. Values outside 1..6 show red.
#include <cstdint>

#include <glm/glm.hpp>

namespace game {

class ColorHelper {
 public:
  // colorLayout: the value of a ColorLayoutEnum (Red 0, Orange 1, Blue 2,
  // Pink 3, Purple 4, Yellow 5, Green 6).
  static glm::vec4 GetColorBy(int32_t colorLayout);
  // The same colour, up to float noise (a field's colour against a runner's).
  static bool SameColor(glm::vec4 a, glm::vec4 b) {
    const glm::vec4 d = a - b;
    return glm::dot(d, d) < 1e-10f;
  }
};

}  // namespace game
