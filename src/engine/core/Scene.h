#pragma once
// Scene: a loaded set of root objects. Scenes are built by registered builder
// functions (see SceneManager); persistent objects live in their own scene,
// "DontDestroyOnLoad", which is never unloaded.
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name, int handle) : m_name(std::move(name)), m_handle(handle) {}
  const std::string& name() const { return m_name; }
  int handle() const { return m_handle; }
  bool isLoaded() const { return m_loaded; }
  // Root objects in sibling order.
  const std::vector<GameObject*>& roots() const { return m_roots; }

 private:
  friend class Runtime;
  friend class Transform;
  friend class GameObject;
  friend void DontDestroyOnLoad(GameObject&);
  void AddRoot(GameObject& object) { m_roots.push_back(&object); }
  void RemoveRoot(GameObject& object);
  void MoveRoot(GameObject& object, int index);

  std::string m_name;
  int m_handle;
  bool m_loaded = true;
  std::vector<GameObject*> m_roots;
};

}  // namespace engine
