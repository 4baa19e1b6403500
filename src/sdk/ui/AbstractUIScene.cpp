/*
 * Resolves panels by name under the scene's root and switches their objects on or off. Showing and
 * hiding both go through GetOrAddPanel, which searches on the first request for a name and answers
 * from the cache afterwards.
 */
#include "sdk/ui/AbstractUIScene.h"

#include "engine/core/Log.h"

namespace sdk {

engine::GameObject* AbstractUIScene::gameObject() {
  if (!_gameObject) _gameObject = engine::GameObject::Find(_sceneUIName);
  return _gameObject.get();
}

engine::Ref<AbstractPanel> AbstractUIScene::GetOrAddPanel(const std::string& panelName) {
  auto it = _panels.find(panelName);
  if (it == _panels.end()) {
    engine::Ref<AbstractPanel> panel;
    if (engine::GameObject* root = gameObject())
      if (engine::Transform* child = root->transform().Find(panelName))
        panel = child->gameObject().GetComponent<AbstractPanel>();
    // An empty result is stored as well, so the first request for a name settles it for this scene
    // object; make that request once the root and its child exist.
    it = _panels.emplace(panelName, panel).first;
  }
  return it->second;
}

void AbstractUIScene::ShowPanel(const std::string& panelName) {
  engine::Log::Info("SHOW PANEL: " + panelName);
  engine::Ref<AbstractPanel> panel = GetOrAddPanel(panelName);
  if (!panel) {
    engine::Log::Error("UI scene " + _sceneUIName + " has no panel \"" + panelName + "\" to show");
    return;
  }
  engine::Log::Info("SHOW PANEL: " + panel->gameObject().name());
  panel->gameObject().SetActive(true);
}

void AbstractUIScene::HidePanel(const std::string& panelName) {
  engine::Ref<AbstractPanel> panel = GetOrAddPanel(panelName);
  if (!panel) {
    engine::Log::Error("UI scene " + _sceneUIName + " has no panel \"" + panelName + "\" to hide");
    return;
  }
  panel->gameObject().SetActive(false);
}

}  // namespace sdk
