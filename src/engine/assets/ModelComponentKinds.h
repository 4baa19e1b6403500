#pragma once
// ModelComponentKinds: the component types a model prefab may name, each with
// the reader that checks its fields when the model is loaded and returns how
// to add the component when the model is built.
//
//   {"type": "BoxCollider", "size": [1, 2, 1], "isTrigger": true}
//
// Engine() holds the engine's own kinds (colliders, rigid body, animator,
// particle system, outline, navigation surface, text); the game adds its own
// with Add before the models are loaded. Every kind accepts "enabled"
// (default true): the builder disables the component after adding it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ContentNode.h"

namespace engine {

class AnimatorController;
class Behaviour;
class GameObject;

// What a reader may ask about the model being read.
struct ModelReadContext {
  // The animator controller named by a string node; fails at that node when
  // there is none.
  std::function<std::shared_ptr<const AnimatorController>(const ContentNode&)> controller;
  // Names of the nodes below the component's node.
  std::vector<std::string> descendants;
};

// Adds the read component to an object under construction (not yet active).
using ModelComponentBuild = std::function<Behaviour&(GameObject&)>;
// Checks a component's fields (its node has "type" and may have "enabled").
using ModelComponentReader = std::function<ModelComponentBuild(const ContentNode&, const ModelReadContext&)>;

class ModelComponentKinds {
 public:
  // The engine's kinds: BoxCollider, SphereCollider, CapsuleCollider,
  // Rigidbody, Animator, ParticleSystem, Outline, NavMeshSurface, Text.
  static ModelComponentKinds Engine();

  // Throws std::invalid_argument when the kind is already there.
  void Add(std::string kind, ModelComponentReader reader);
  // nullptr when no kind has that name.
  const ModelComponentReader* Find(std::string_view kind) const;
  // The kinds' names, sorted.
  std::string names() const;

 private:
  std::map<std::string, ModelComponentReader, std::less<>> m_readers;
};

}  // namespace engine
