/*
 * Turns the JSON of a model into a ModelPrefab by recursing through its nodes. ReadNode checks a
 * node's own fields first, then its shape, its children and last its components, which may refer
 * to nodes below by name. Component readers come from the kinds table and return build functions
 * that are stored in the node. The material table belongs to the builder and is kept between calls
 * to Read, so a colour conflict can be found between two models.
 */
#include "engine/assets/ModelBuilder.h"

#include <cmath>
#include <cstdio>
#include <set>

namespace engine {
namespace {

// Adds the names at every depth below node, but not node's own. A name can occur twice, since only
// siblings have to differ.
void CollectNames(const ModelNode& node, std::vector<std::string>& names) {
  for (const ModelNode& child : node.children) {
    names.push_back(child.name);
    CollectNames(child, names);
  }
}

// Reverses the division by 255 in ContentNode::Color, rounding to the nearest step, so 176 / 255
// comes back as B0. Expects channels from 0 to 1, which fit two digits each. Alpha is written only
// when below 1.
std::string Hex(glm::vec4 color) {
  auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255)); };
  char text[16];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
  std::string hex = text;
  if (color.a < 1) {
    std::snprintf(text, sizeof text, "%02X", byte(color.a));
    hex += text;
  }
  return hex;
}

}  // namespace

ModelBuilder::ModelBuilder(const ModelComponentKinds& kinds, ControllerLookup controllers)
    : m_kinds(kinds), m_controllers(std::move(controllers)) {}

std::shared_ptr<ModelPrefab> ModelBuilder::Read(const ContentNode& root, const std::string& name) {
  return std::make_shared<ModelPrefab>(name, ReadNode(root, &name));
}

// rootName is set for the root alone and stands in for a missing name; for a child it is null, and
// a missing name is an error.
ModelNode ModelBuilder::ReadNode(const ContentNode& node, const std::string* rootName) {
  node.ExpectFields(
      {"name", "position", "rotation", "scale", "tag", "layer", "active", "shape", "components", "children"});
  ModelNode model{node, rootName ? node.StringOr("name", *rootName) : node["name"].String()};
  if (model.name.empty()) node["name"].Fail("a name that is not empty");
  if (auto p = node.Find("position")) model.position = p->Vec3();
  if (auto r = node.Find("rotation")) model.rotation = r->Vec3();
  if (auto s = node.Find("scale")) model.scale = s->Vec3();
  model.tag = node.StringOr("tag", model.tag);
  model.layer = node.StringOr("layer", "");
  model.active = node.BoolOr("active", true);
  if (auto shape = node.Find("shape")) model.shape = ReadShape(*shape);

  if (auto children = node.Find("children")) {
    std::set<std::string> names;
    for (const auto& child : children->Elements()) {
      model.children.push_back(ReadNode(child, nullptr));
      // insert reports false when the name is already in the set, so the second of two equal
      // siblings is the one blamed.
      if (!names.insert(model.children.back().name).second) child["name"].Fail("a name not used by a sibling");
    }
  }
  // Must come after the children: the descendant names handed to the readers are collected from
  // model.children.
  if (auto components = node.Find("components")) {
    ModelReadContext context{m_controllers, {}};
    CollectNames(model, context.descendants);
    for (const auto& component : components->Elements()) {
      const std::string type = component["type"].String();
      const ModelComponentReader* reader = m_kinds.Find(type);
      if (!reader) component["type"].Fail("a component type (" + m_kinds.names() + ")");
      const bool enabled = component.BoolOr("enabled", true);
      // The reader checks the JSON now, so faults surface on loading, and returns the function
      // that adds the component later. context ends with this block, so a reader must copy what
      // its function needs.
      model.components.push_back({type, enabled, component, (*reader)(component, context)});
    }
  }
  return model;
}

ModelShape ModelBuilder::ReadShape(const ContentNode& node) {
  node.ExpectFields({"type", "size", "center", "color", "material"});
  static constexpr std::pair<const char*, MeshShape> kShapes[] = {
      {"box", MeshShape::Box},           {"sphere", MeshShape::Sphere}, {"capsule", MeshShape::Capsule},
      {"cylinder", MeshShape::Cylinder}, {"cone", MeshShape::Cone},     {"wedge", MeshShape::Wedge}};
  ModelShape shape;
  const std::string type = node["type"].String();
  bool known = false;
  for (const auto& [name, mesh] : kShapes)
    if (type == name) shape.mesh.shape = mesh, known = true;
  if (!known) node["type"].Fail("a shape: box, sphere, capsule, cylinder, cone or wedge");
  if (auto size = node.Find("size")) {
    shape.mesh.size = size->Vec3();
    // One side of 0 or less is enough to fail.
    if (glm::any(glm::lessThanEqual(shape.mesh.size, glm::vec3(0)))) size->Fail("sizes above 0");
  }
  if (auto center = node.Find("center")) shape.mesh.center = center->Vec3();
  shape.color = node["color"].Color();
  // The default name is derived from the colour, so shapes of equal colour share one material.
  shape.material = node.StringOr("material", "Flat " + Hex(shape.color));
  // try_emplace keeps the first use of a name, and later shapes are compared with that one. The
  // tolerance is half an 8-bit step, about 0.002: a channel of 0.69 matches B0 (0.6902), while a
  // neighbouring step, 0.0039 away, is a conflict.
  const auto [use, added] = m_materials.try_emplace(shape.material, MaterialUse{shape.color, node});
  if (!added && glm::any(glm::greaterThan(glm::abs(use->second.color - shape.color), glm::vec4(0.5f / 255))))
    node["color"].Fail("the colour " + Hex(use->second.color) + " that the material \"" + shape.material +
                       "\" has at " + use->second.where.file() + ": " + use->second.where.pointer());
  return shape;
}

}  // namespace engine
