/*
 * Turns a checked ModelNode tree into live GameObjects, and answers questions about that tree
 * without building it. Build recurses from the root through BuildNode, which sets up an object,
 * then its components, then its children, all below an inactive root that the caller activates.
 */
#include "engine/assets/ModelPrefab.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// The root is always built inactive (Instantiate activates it), so nothing
// awakes before the whole tree exists.
GameObject& BuildNode(const ModelNode& node, Transform* parent, bool isRoot) {
  GameObject& object = GameObject::Create(node.name, parent);
  // Done before any component is added. The root's own active flag is not applied here;
  // rootActive() reports it.
  if (isRoot || !node.active) object.SetActive(false);
  object.transform().SetLocalPosition(node.position);
  object.transform().SetLocalEulerAngles(node.rotation);
  object.transform().SetLocalScale(node.scale);
  object.SetTag(node.tag);
  if (!node.layer.empty()) {
    // Layers are looked up when the model is built, so a model with an unknown layer can load and
    // then fail here.
    if (Layers::NameToLayer(node.layer) < 0) node.source["layer"].Fail("the name of a layer the game defines");
    object.SetLayer(node.layer);
  }
  if (node.shape) {
    MaterialLibrary& materials = Runtime::Current().Subsystem<MaterialLibrary>();
    // Has to be asked before Get, which would create the material. When two shapes name one new
    // material, the first one built sets its colour.
    const bool known = materials.Find(node.shape->material) != nullptr;
    const std::shared_ptr<Material>& material = materials.Get(node.shape->material);
    // A material that exists already keeps its colour: the room may have
    // recoloured it before building its model.
    if (!known) material->SetColor(node.shape->color);
    object.AddComponent<MeshRenderer>(node.shape->mesh).SetSharedMaterial(material);
  }
  // Components are added before the child objects exist, so a build function cannot look for
  // children yet.
  for (const ModelComponent& component : node.components) {
    Behaviour& added = component.build(object);
    if (!component.enabled) added.SetEnabled(false);
  }
  for (const ModelNode& child : node.children) BuildNode(child, &object.transform(), false);
  return object;
}

}  // namespace

// Scale applies first and translation last: with scale 2, no rotation and position (1,0,0), the
// point (1,0,0) lands at (3,0,0).
glm::mat4 ModelNode::LocalMatrix() const {
  return glm::translate(glm::mat4(1), position) * glm::mat4_cast(math::Euler(rotation)) *
         glm::scale(glm::mat4(1), scale);
}

const ModelComponent* ModelNode::FindComponent(std::string_view type) const {
  for (const ModelComponent& component : components)
    if (component.type == type) return &component;
  return nullptr;
}

// A match deep inside the first child wins over a direct second child of the same name.
const ModelNode* ModelNode::FindNode(std::string_view nodeName) const {
  if (name == nodeName) return this;
  for (const ModelNode& child : children)
    if (const ModelNode* found = child.FindNode(nodeName)) return found;
  return nullptr;
}

GameObject& ModelPrefab::Build(Transform* parent) const { return BuildNode(m_root, parent, true); }

}  // namespace engine
