/*
 * Connects a hunter model's animation events to the controller on its parent, and finds the hand
 * node by searching the model's hierarchy. RegisterAnimationEvents copies the controller pointer
 * that Start looked up, so Start has to run first for the events to reach the controller.
 */
#include "game/hunter/HunterRig.h"

#include <stdexcept>

#include "game/hunter/HunterController.h"

namespace game {

namespace {

engine::GameObject* FindNode(engine::GameObject& node, std::string_view name) {
  if (node.name() == name) return &node;
  for (engine::Transform* child : node.transform().children())
    if (engine::GameObject* found = FindNode(child->gameObject(), name)) return found;
  return nullptr;
}

}  // namespace

engine::GameObject& HunterRig::FindItemHolder(engine::GameObject& model) {
  engine::GameObject* holder = FindNode(model, ITEM_HOLDER);
  if (!holder)
    throw std::logic_error("HunterRig: the hunter model '" + model.name() + "' has no node \"" +
                           std::string(ITEM_HOLDER) + "\"");
  return *holder;
}

void HunterRig::Start() {
  if (engine::Transform* parent = transform().parent())
    _hunterController = parent->gameObject().GetComponent<HunterController>();
}

void HunterRig::RegisterAnimationEvents(engine::AnimationEvents& events) {
  HunterController* hunter = _hunterController.get();
  // Each handler keeps its own copy of the pointer and of the step to call. A null pointer still
  // registers all four events, and their handlers then do nothing.
  auto forward = [hunter](void (HunterController::*step)()) {
    return [hunter, step] {
      if (hunter) (hunter->*step)();
    };
  };
  events.On("OnSetInteractAnimation", forward(&HunterController::OnSetInteractAnimation));
  events.On("OnCatchItemAnimation", forward(&HunterController::OnCatchItemAnimation));
  events.On("OnEndInteractItemAnim", forward(&HunterController::HandleInteractItem));
  events.On("OnMoveNextItem", forward(&HunterController::MoveToNextItem));
}

}  // namespace game
