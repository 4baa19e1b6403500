#pragma once
// ModelBuilder: reads the JSON of a model prefab into a checked ModelPrefab.
// A model file is its root node; a node is
//
//   {"name": "Desk", "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//    "tag": "Untagged", "layer": "RoomItem", "active": true,
//    "shape": {"type": "box", "size": [2, 0.1, 1], "center": [0, 0.7, 0], "color": "#B07040", "material": "Wood"},
//    "components": [{"type": "BoxCollider", "size": [2, 0.75, 1], "center": [0, 0.375, 0]}],
//    "children": [ ...nodes... ]}
//
// Every field but a child's name is optional (the root is named after the
// model). Shapes: box, sphere, capsule, cylinder, cone, wedge; `size` is the
// shape's bounding box. A shape without a material name uses the shared flat
// material of its colour ("Flat #RRGGBB"); a material named in several places
// must be given one colour. Sibling names are unique, so code and animators
// find nodes by name. Components are read by their kind (ModelComponentKinds).
// Faults throw ContentError with the file, the JSON pointer and the expectation.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/ContentNode.h"
#include "engine/assets/ModelComponentKinds.h"
#include "engine/assets/ModelPrefab.h"

namespace engine {

class ModelBuilder {
 public:
  using ControllerLookup = std::function<std::shared_ptr<const AnimatorController>(const ContentNode&)>;

  // kinds must outlive the builder.
  ModelBuilder(const ModelComponentKinds& kinds, ControllerLookup controllers);

  // Reads one model; colours of named materials are checked across every
  // model this builder has read.
  std::shared_ptr<ModelPrefab> Read(const ContentNode& root, const std::string& name);

 private:
  ModelNode ReadNode(const ContentNode& node, const std::string* rootName);
  ModelShape ReadShape(const ContentNode& node);

  const ModelComponentKinds& m_kinds;
  ControllerLookup m_controllers;
  struct MaterialUse {
    glm::vec4 color;
    ContentNode where;  // the shape that gave the colour first
  };
  std::map<std::string, MaterialUse, std::less<>> m_materials;
};

}  // namespace engine
