/*
 * Makes the runtime unload its unused assets whenever the engine's low-memory notice fires, once
 * subscribed.
 */
#include "game/loading/ApplicationStart.h"

#include "engine/core/Runtime.h"

namespace game {

void ApplicationStart::OnStartBeforeSceneLoad() {
  engine::Runtime::Current().lowMemory += [] { OnLowMemory(); };
}

void ApplicationStart::OnLowMemory() { engine::Runtime::Current().UnloadUnusedAssets(); }

}  // namespace game
