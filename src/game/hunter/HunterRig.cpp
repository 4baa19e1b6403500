/*
 * Links the hunter's model to the controller on its parent object. Start picks the receiver by
 * game state, the hammer hunter or the ordinary controller, and the registered handlers pass
 * animation events on to it. The static finders search a model by node name and need no rig
 * instance.
 */
#include "game/hunter/HunterRig.h"

#include <stdexcept>

#include "game/hunter/HunterController.h"
#include "sdk/game/AbstractGameManager.h"
#include "services/audio/AudioManager.h"
#include "services/constants/Constants.h"

namespace game {

namespace {

// The node itself is tested before its children, and the first match ends the search, so of two
// nodes with the same name the earlier in depth-first order wins.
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

engine::GameObject* HunterRig::FindHammerHolder(engine::GameObject& model) { return FindNode(model, HAMMER_HOLDER); }

void HunterRig::Start() {
  engine::Transform* parent = transform().parent();
  if (!parent) return;
  sdk::AbstractGameManager* manager = sdk::AbstractGameManager::Peek();
  // With no manager the ordinary branch is taken, just as outside the colour round.
  if (manager && manager->StateMachine().IsInState(sdk::GameState::PlayingColorRunner)) {
    for (const auto& component : parent->gameObject().components())
      if (auto* hunter = dynamic_cast<IHammerHunter*>(component.get())) {
        _colorHunterControlller = hunter;
        // The interface pointer cannot tell whether its object still exists, so the component is
        // also held in a Ref, which OnHandleHammerAttack tests before it calls.
        _colorHunterOwner = *component;
        break;
      }
  } else {
    _hunterController = parent->gameObject().GetComponent<HunterController>();
  }
}

void HunterRig::OnHandleHammerAttack() {
  if (auto* audio = services::AudioManager::Peek()) audio->PlaySound(services::Constants::HUNTER_HAMMER_ATTACK);
  if (_colorHunterControlller && _colorHunterOwner) _colorHunterControlller->HandleAfterHammerAttack();
}

void HunterRig::RegisterAnimationEvents(engine::AnimationEvents& events) {
  // Read once at registration, so Start must have run before; a null stays null in these four
  // handlers. The hammer handler reads its fields when it fires.
  HunterController* hunter = _hunterController.get();
  auto forward = [hunter](void (HunterController::*step)()) {
    return [hunter, step] {
      if (hunter) (hunter->*step)();
    };
  };
  events.On("OnSetInteractAnimation", forward(&HunterController::OnSetInteractAnimation));
  events.On("OnCatchItemAnimation", forward(&HunterController::OnCatchItemAnimation));
  events.On("OnEndInteractItemAnim", forward(&HunterController::HandleInteractItem));
  events.On("OnMoveNextItem", forward(&HunterController::MoveToNextItem));
  events.On("OnHandleHammerAttack", [this] { OnHandleHammerAttack(); });
}

}  // namespace game
