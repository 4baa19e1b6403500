#pragma once
// SceneManager: scene loading as the game calls it. Loads replace the active
// scene (persistent objects stay); see Runtime for when they apply.
#include <memory>
#include <string>

#include "engine/core/Runtime.h"

namespace engine {

struct SceneManager {
  static void LoadScene(const std::string& name) { Runtime::Current().LoadScene(name); }
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name) {
    return Runtime::Current().LoadSceneAsync(name);
  }
  static Scene& GetActiveScene() { return Runtime::Current().activeScene(); }
};

}  // namespace engine
