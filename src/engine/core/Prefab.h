#pragma once
// Prefab: a template from which Instantiate builds object trees.
//
// Templates are descriptions, not live objects: a prefab builds a fresh tree
// each time (model prefabs from content/models, characters and UI pieces from
// C++ builders). Build makes the tree with its root inactive, so that every
// component exists before any Awake runs; Instantiate places the root and then
// activates it (unless the template's root is authored inactive), which runs
// Awake and OnEnable through the whole tree inside the Instantiate call.
#include <functional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;
class Transform;

class Prefab {
 public:
  virtual ~Prefab() = default;
  virtual const std::string& name() const = 0;
  // Builds the tree under parent (nullptr: the active scene's root) with its
  // root inactive.
  virtual GameObject& Build(Transform* parent) const = 0;
  // Whether Instantiate activates the root.
  virtual bool rootActive() const { return true; }
};

// A prefab built by a function.
class FunctionPrefab final : public Prefab {
 public:
  using BuildFunction = std::function<GameObject&(Transform* parent)>;
  FunctionPrefab(std::string name, BuildFunction build) : m_name(std::move(name)), m_build(std::move(build)) {}
  const std::string& name() const override { return m_name; }
  GameObject& Build(Transform* parent) const override { return m_build(parent); }

 private:
  std::string m_name;
  BuildFunction m_build;
};

GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
// Places the new root at a world position and rotation.
GameObject& Instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation, Transform* parent = nullptr);

}  // namespace engine
