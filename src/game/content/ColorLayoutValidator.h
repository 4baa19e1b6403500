#pragma once
// ColorLayoutValidator: proves a colour layout playable in its room. It bakes
// the room's colour-mode model (its solid colliders, as the round's
// NavMeshSurface does) and checks on that navigation mesh that the layout's
// start, hunter, bots' start circle and coloured spots stand on the mesh,
// that the win area can be reached from the start and that every route's
// checkpoints can be reached in order from the start; and that the route
// table rates at least one route good, normal and bad for every colour the
// layout uses. Faults name the file, the JSON pointer and what was expected.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ContentNode.h"
#include "engine/assets/ModelLibrary.h"
#include "game/colorlayouts/ColorLayout.h"
#include "game/inventory/Room.h"

namespace engine {
class NavMeshData;
}

namespace game {

class ColorLayoutValidator {
 public:
  explicit ColorLayoutValidator(const engine::ModelLibrary& models) : m_models(models) {}

  // layoutNode and routesNode are the files the layout and its route table
  // were read from. Throws engine::ContentError at the first fault, or, with
  // faults given, appends every fault to it.
  void Check(const Room& room, const engine::ContentNode& roomNode, const ColorLayoutSettings& layout,
             const engine::ContentNode& layoutNode, const engine::ContentNode& routesNode,
             std::vector<std::string>* faults) const;
  // A colour item template: child 0 drawn, child 1 its rim point, child 2 a particle system.
  void CheckColorItem(const std::string& model) const;

 private:
  // The baked mesh of a room model, kept for the room's other layouts.
  std::shared_ptr<engine::NavMeshData> Bake(const engine::ContentNode& ref, const std::string& model) const;

  const engine::ModelLibrary& m_models;
  mutable std::vector<std::pair<std::string, std::shared_ptr<engine::NavMeshData>>> m_baked;
};

}  // namespace game
