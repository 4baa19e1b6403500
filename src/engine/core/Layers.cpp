/*
 * Keeps one process-wide table of layer names, built on first use, and finds indices and bit masks
 * in it by linear search.
 */
#include "engine/core/Layers.h"

#include <stdexcept>

namespace engine {
namespace {

std::array<std::string, Layers::kCount>& Names() {
  static std::array<std::string, Layers::kCount> names = [] {
    std::array<std::string, Layers::kCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  // Unnamed slots such as 3 hold empty strings, so an empty query would otherwise match the first
  // of them.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (Names()[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

std::string_view Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) return {};
  // The view points into the table; a later Define of this layer can leave it dangling.
  return Names()[static_cast<std::size_t>(layer)];
}

void Layers::Define(int layer, std::string name) {
  if (layer < 0 || layer >= kCount)
    throw std::out_of_range("layer index " + std::to_string(layer) + " is outside 0..31");
  Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  // "Default" and "Water" give 1 | 16 = 17.
  for (std::string_view name : names)
    if (const int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
  return mask;
}

}  // namespace engine
