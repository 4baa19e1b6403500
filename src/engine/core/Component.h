#pragma once
// Component: something attached to a game object. Components are created only
// through GameObject::AddComponent<T>() and owned by their object.
//
// Every concrete component class names itself with ENGINE_COMPONENT(ns::Type)
// as the first line of its body; the name is how the automation protocol lists
// components and how singletons name their objects.
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#define ENGINE_COMPONENT(QualifiedName)                         \
 public:                                                        \
  static constexpr std::string_view kTypeName = #QualifiedName; \
  std::string_view TypeName() const override { return kTypeName; }

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  // Fully qualified type name, e.g. "engine::Transform".
  virtual std::string_view TypeName() const = 0;
  // The name without namespaces, e.g. "Transform".
  std::string_view ShortTypeName() const;

  GameObject& gameObject() const { return *m_gameObject; }
  Transform& transform() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  std::vector<T*> GetComponents() const;

 private:
  friend class GameObject;
  GameObject* m_gameObject = nullptr;
};

}  // namespace engine
