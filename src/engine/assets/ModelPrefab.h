#pragma once
// ModelPrefab: one model of content/models, read and checked (see
// ModelBuilder), as a template that builds a fresh GameObject tree each time:
// one object per node with its transform, tag, layer and active flag, a
// MeshRenderer for its primitive shape, and its components.
//
// The description stays readable after loading, so that content checks can
// look at a model without building it (its colliders, a component's fields).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/ContentNode.h"
#include "engine/assets/ModelComponentKinds.h"
#include "engine/core/Prefab.h"
#include "engine/render/MeshRef.h"

namespace engine {

// A flat-coloured primitive drawn by the node's MeshRenderer. Shapes that
// name the same material share it (see MaterialLibrary).
struct ModelShape {
  MeshRef mesh;
  std::string material;  // shared material name
  glm::vec4 color{1};    // the material's colour when the builder creates it
};

struct ModelComponent {
  std::string type;
  bool enabled = true;
  ContentNode source;  // the authored fields, for checks and messages
  ModelComponentBuild build;
};

struct ModelNode {
  ContentNode source;
  std::string name;
  glm::vec3 position{0};
  glm::vec3 rotation{0};  // local Euler degrees
  glm::vec3 scale{1};
  std::string tag = "Untagged";
  std::string layer;  // empty: "Default"
  bool active = true;
  std::optional<ModelShape> shape;
  std::vector<ModelComponent> components;
  std::vector<ModelNode> children;

  // Local transform matrix (translate, rotate, scale).
  glm::mat4 LocalMatrix() const;
  // The first component of that type on this node, or nullptr.
  const ModelComponent* FindComponent(std::string_view type) const;
  // The first node of that name here or below, depth first; or nullptr.
  const ModelNode* FindNode(std::string_view name) const;
};

class ModelPrefab final : public Prefab {
 public:
  ModelPrefab(std::string name, ModelNode root) : m_name(std::move(name)), m_root(std::move(root)) {}

  const std::string& name() const override { return m_name; }
  const ModelNode& root() const { return m_root; }
  // Builds under parent with the root inactive. A layer the game has not
  // defined throws ContentError naming the file and node.
  GameObject& Build(Transform* parent) const override;
  bool rootActive() const override { return m_root.active; }

 private:
  std::string m_name;
  ModelNode m_root;
};

}  // namespace engine
