#pragma once
// ApplicationStart: what the app does once at launch, before the first scene.
namespace game {

struct ApplicationStart {
  // Subscribes OnLowMemory to the engine's low-memory notice.
  static void OnStartBeforeSceneLoad();
  // Asks the engine to unload every asset nothing uses any more.
  static void OnLowMemory();
};

}  // namespace game
