#pragma once
// GameObject: a named node of a scene with a tag, a layer, an active flag, one
// Transform and any number of components. Objects are owned by the runtime;
// create them with GameObject::Create and end them with Destroy.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  // A new active object at the root of the active scene, or under parent.
  static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  const std::string& name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  const std::string& tag() const { return m_tag; }
  void SetTag(std::string tag) { m_tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return m_tag == tag; }
  int layer() const { return m_layer; }
  void SetLayer(int layer);
  void SetLayer(std::string_view layerName);

  bool activeSelf() const { return m_activeSelf; }
  bool activeInHierarchy() const { return m_activeInHierarchy; }
  // Activation runs Awake (first time) and OnEnable on the behaviours that
  // become active, deactivation OnDisable, and stops their routines.
  void SetActive(bool active);

  Transform& transform() const { return *m_transform; }
  Scene& scene() const { return *m_scene; }

  // Constructs a T on this object. Its Awake and OnEnable run inside this call
  // when the object is active in the hierarchy. Constructors must not touch
  // the object: gameObject() is set only after construction.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    Attach(std::move(component));
    return result;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : m_components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsMarkedForDestroy()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : m_components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsMarkedForDestroy()) found.push_back(t);
    return found;
  }
  // This object and its descendants, depth first in sibling order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !m_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : m_transform->children())
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren<T>(found, includeInactive);
    return found;
  }
  // This object and its ancestors, nearest first.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = m_transform; t; t = t->parent())
      if (T* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

  // The first active object with that name in the loaded scenes, or nullptr.
  static GameObject* Find(std::string_view name);
  // The first active object with that tag in the loaded scenes, or nullptr.
  static GameObject* FindWithTag(std::string_view tag);

 private:
  friend class Runtime;
  friend class Transform;
  friend class Scene;
  friend void DontDestroyOnLoad(GameObject&);
  GameObject(std::string name, Scene& scene);
  void Attach(std::unique_ptr<Component> component);
  void MoveToScene(Scene& scene);
  void RefreshActivation();
  // Components of type T, those marked for destruction included.
  template <class T>
  std::vector<T*> AllComponents() const {
    std::vector<T*> found;
    for (const auto& c : m_components)
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
  }
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy) return;
    for (T* t : GetComponents<T>()) found.push_back(t);
    for (Transform* child : m_transform->children()) child->gameObject().CollectInChildren<T>(found, includeInactive);
  }

  std::string m_name;
  std::string m_tag = "Untagged";
  int m_layer = 0;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = true;
  Scene* m_scene;
  Transform* m_transform = nullptr;
  std::vector<std::unique_ptr<Component>> m_components;
  std::size_t m_runtimeIndex = 0;
};

template <class T>
T* Component::GetComponent() const {
  return m_gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return m_gameObject->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return m_gameObject->GetComponents<T>();
}

// Marks the object (and everything under it) at once and destroys it at the
// flush after this frame's LateUpdate, or delaySeconds of game time later.
void Destroy(GameObject& object, double delaySeconds = 0);
// Destroys one component (not the Transform) at the next flush.
void Destroy(Component& component);
// Keeps a root object (and its children) alive across scene loads.
void DontDestroyOnLoad(GameObject& object);

// Active objects of a type in the loaded scenes (persistent objects last), in
// hierarchy order; objects marked for destruction are skipped.
std::vector<Component*> FindComponents(bool (*matches)(const Component&), bool firstOnly);
template <class T>
T* FindObjectOfType() {
  auto found = FindComponents([](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }, true);
  return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
}
template <class T>
std::vector<T*> FindObjectsOfType() {
  std::vector<T*> result;
  for (Component* found :
       FindComponents([](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }, false))
    result.push_back(dynamic_cast<T*>(found));
  return result;
}

}  // namespace engine
