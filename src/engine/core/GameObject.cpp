/*
 * Hands creation, activation and destruction to the current Runtime, and itself handles layers,
 * component attachment and moves between scenes. Searches walk the hierarchies of the loaded
 * scenes with an explicit stack and rely on the activeInHierarchy flag, whose refresh SetActive
 * leaves to the runtime. Attach is the single route by which AddComponent hands over a new
 * component, and it decides when a behaviour is registered and awakened.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene) : m_name(std::move(name)), m_scene(&scene) {}
GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
  return Runtime::Current().CreateObject(std::move(name), parent);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer >= Layers::kCount)
    throw std::out_of_range("layer " + std::to_string(layer) + " is outside 0.." + std::to_string(Layers::kCount - 1));
  m_layer = layer;
}

void GameObject::SetLayer(std::string_view layerName) {
  const int layer = Layers::NameToLayer(layerName);
  // Throwing before the assignment leaves the old layer in place.
  if (layer < 0) throw std::invalid_argument("no layer is named '" + std::string(layerName) + "'");
  m_layer = layer;
}

void GameObject::SetActive(bool active) {
  if (m_activeSelf == active) return;
  m_activeSelf = active;
  Runtime::Current().UpdateActivation(*this);
}

void GameObject::RefreshActivation() { Runtime::Current().UpdateActivation(*this); }

// The owner pointer and the list entry are set before Awaken, so hooks run from there can already
// use gameObject() and find this component.
void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.m_gameObject = this;
  m_components.push_back(std::move(component));
  if (!m_transform) m_transform = dynamic_cast<Transform*>(&c);
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    Runtime& runtime = Runtime::Current();
    runtime.RegisterBehaviour(*b);
    runtime.Awaken(*b);
  }
}

// Rewrites only the scene pointers of the subtree; the root lists of both scenes are the caller's
// job.
void GameObject::MoveToScene(Scene& scene) {
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->m_scene = &scene;
    for (Transform* child : o->m_transform->children()) stack.push_back(&child->gameObject());
  }
}

namespace {

// The first active object of the loaded scenes, depth first, that matches.
template <class Match>
GameObject* FindActive(Match matches) {
  for (Scene* scene : Runtime::Current().loadedScenes()) {
    // Pushed in reverse so the first root is popped first. With roots A and B, A's children land
    // above B, so A's whole subtree is visited before B.
    std::vector<GameObject*> stack(scene->roots().rbegin(), scene->roots().rend());
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      // Skipping here also prunes everything below, since the children are never pushed.
      if (!o->activeInHierarchy() || o->IsMarkedForDestroy()) continue;
      if (matches(*o)) return o;
      const auto& children = o->transform().children();
      for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
  }
  return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view name) {
  return FindActive([name](const GameObject& o) { return o.name() == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  return FindActive([tag](const GameObject& o) { return o.CompareTag(tag); });
}

std::vector<Component*> FindComponents(bool (*matches)(const Component&), bool firstOnly) {
  std::vector<Component*> found;
  for (Scene* scene : Runtime::Current().loadedScenes()) {
    std::vector<GameObject*> stack(scene->roots().rbegin(), scene->roots().rend());
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      if (!o->activeInHierarchy() || o->IsMarkedForDestroy()) continue;
      for (const auto& c : o->components()) {
        // A component can be marked on its own while its object lives on, so it needs its own
        // check.
        if (c->IsMarkedForDestroy() || !matches(*c)) continue;
        found.push_back(c.get());
        if (firstOnly) return found;
      }
      const auto& children = o->transform().children();
      for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
  }
  return found;
}

void Destroy(GameObject& object, double delaySeconds) { Runtime::Current().DestroyLater(object, delaySeconds); }
void Destroy(Component& component) { Runtime::Current().DestroyLater(component); }

void DontDestroyOnLoad(GameObject& object) {
  if (object.transform().parent()) {
    Log::Warning("DontDestroyOnLoad only works for root objects; '" + object.name() + "' has a parent");
    return;
  }
  Runtime& runtime = Runtime::Current();
  Scene& persistent = runtime.persistentScene();
  if (&object.scene() == &persistent) return;
  // Must come before MoveToScene, after which object.scene() would already be the persistent scene
  // and the old one would keep the root.
  object.scene().RemoveRoot(object);
  object.MoveToScene(persistent);
  persistent.AddRoot(object);
}

}  // namespace engine
