#pragma once
// AbstractUIScene: one screen set. It knows its root object by name (found in
// the loaded scenes on first need, and again when the one it had is gone),
// finds its panels as direct children of the root by name, caches them, and
// shows or hides them. A panel that cannot be found is cached as empty; a
// show or hide of it then logs an error naming the panel and does nothing.
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "sdk/ui/AbstractPanel.h"

namespace sdk {

class AbstractUIScene {
 public:
  explicit AbstractUIScene(std::string sceneUIName) : _sceneUIName(std::move(sceneUIName)) {}
  virtual ~AbstractUIScene() = default;
  AbstractUIScene(const AbstractUIScene&) = delete;
  AbstractUIScene& operator=(const AbstractUIScene&) = delete;

  const std::string& sceneUIName() const { return _sceneUIName; }

 protected:
  // The root object, or nullptr when no active object has the scene UI name.
  engine::GameObject* gameObject();
  engine::Ref<AbstractPanel> GetOrAddPanel(const std::string& panelName);
  void ShowPanel(const std::string& panelName);
  void HidePanel(const std::string& panelName);

 private:
  std::string _sceneUIName;
  engine::Ref<engine::GameObject> _gameObject;
  std::map<std::string, engine::Ref<AbstractPanel>> _panels;
};

}  // namespace sdk
