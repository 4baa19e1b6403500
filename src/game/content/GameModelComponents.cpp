/*
 * Builds the table of component kinds a model prefab may carry, the engine's set plus the game's.
 * Each entry works in two steps: reading a component's node checks its fields and values, and
 * yields a function that later adds the behaviour to an object, so a bad value fails at the read.
 */
#include "game/content/GameModelComponents.h"

#include "engine/core/GameObject.h"
#include "game/effects/ArrowAnimation.h"
#include "game/effects/UILookatCamera.h"
#include "game/springs/SpringAnimation.h"
#include "game/springs/SpringProperties.h"

namespace game {
namespace {

// A behaviour with nothing to set.
template <class T>
void AddPlain(engine::ModelComponentKinds& kinds, const char* type) {
  kinds.Add(type, [](const engine::ContentNode& node, const engine::ModelReadContext&) {
    node.ExpectFields({"type", "enabled"});
    return [](engine::GameObject& object) -> engine::Behaviour& { return object.AddComponent<T>(); };
  });
}

}  // namespace

engine::ModelComponentKinds GameModelComponents() {
  engine::ModelComponentKinds kinds = engine::ModelComponentKinds::Engine();
  kinds.Add("SpringProperties", [](const engine::ContentNode& node, const engine::ModelReadContext&) {
    node.ExpectFields({"type", "enabled", "jumpSpeed", "jumpGravity"});
    const float speed = node.FloatOr("jumpSpeed", SpringProperties::kDefaultJump);
    const float gravity = node.FloatOr("jumpGravity", SpringProperties::kDefaultJump);
    if (speed <= 0) node["jumpSpeed"].Fail("a speed above 0");
    if (gravity <= 0) node["jumpGravity"].Fail("a gravity above 0");
    // Captures by value, because the floats are locals and this function outlives them. Gravity
    // goes first to the constructor; a swap would still compile.
    return [=](engine::GameObject& object) -> engine::Behaviour& {
      return object.AddComponent<SpringProperties>(gravity, speed);
    };
  });
  AddPlain<ArrowAnimation>(kinds, "ArrowAnimation");
  AddPlain<UILookatCamera>(kinds, "UILookatCamera");
  AddPlain<SpringAnimation>(kinds, "SpringAnimation");
  return kinds;
}

}  // namespace game
