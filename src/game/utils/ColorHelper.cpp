#include "game/utils/ColorHelper.h"

namespace game {

glm::vec4 ColorHelper::GetColorBy(int32_t colorLayout) {
  switch (colorLayout) {
    case 1:
      return {1, 0.6470588f, 0, 1};  // orange 255, 165, 0
    case 2:
      return {0, 0, 1, 1};  // blue
    case 3:
      return {1, 0.7529412f, 0.7960784f, 1};  // pink 255, 192, 203
    case 4:
      return {0.5019608f, 0, 0.5019608f, 1};  // purple 128, 0, 128
    case 5:
      return {1, 0.9215686f, 0.015686275f, 1};  // yellow 255, 235, 4
    case 6:
      return {0, 1, 0, 1};  // green
    default:
      return {1, 0, 0, 1};  // red, and anything unknown
  }
}

}  // namespace game
