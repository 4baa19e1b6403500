#include "game/content/GameModelComponents.h"

#include "engine/core/GameObject.h"
#include "game/content/SpringProperties.h"

namespace game {

engine::ModelComponentKinds GameModelComponents() {
  engine::ModelComponentKinds kinds = engine::ModelComponentKinds::Engine();
  kinds.Add("SpringProperties", [](const engine::ContentNode& node, const engine::ModelReadContext&) {
    node.ExpectFields({"type", "enabled", "jumpSpeed", "jumpGravity"});
    const float speed = node.FloatOr("jumpSpeed", SpringProperties::kDefaultJump);
    const float gravity = node.FloatOr("jumpGravity", SpringProperties::kDefaultJump);
    if (speed <= 0) node["jumpSpeed"].Fail("a speed above 0");
    if (gravity <= 0) node["jumpGravity"].Fail("a gravity above 0");
    return [=](engine::GameObject& object) -> engine::Behaviour& {
      return object.AddComponent<SpringProperties>(gravity, speed);
    };
  });
  return kinds;
}

}  // namespace game
