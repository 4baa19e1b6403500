#pragma once
// Layers: the 32 named object layers. 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water" and 5 "UI" are built in; the game names the
// others at start-up.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct Layers {
  static constexpr int kCount = 32;
  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  static std::string_view LayerToName(int layer);
  static void Define(int layer, std::string name);
  // Bit mask of the named layers (unknown names add nothing).
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
