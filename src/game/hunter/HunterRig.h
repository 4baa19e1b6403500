#pragma once
// HunterRig: the behaviour on the hunter's model (the object of its
// animator, child 0 of the hunter). It holds the hand that carries caught
// runners and items (ItemHolder), the place the colour mode's hammer is held
// (HammerHolder), and forwards the model's animation events to the hunter
// controller on its parent, which it takes on its first frame: in a colour
// round the hammer hunter (IHammerHunter), otherwise the HunterController;
// with no controller there the events are answered and dropped.
//
// The events of one visit, in the order the model's clips fire them:
//   "OnSetInteractAnimation"  (end of the snap)  HunterController::OnSetInteractAnimation
//   "OnCatchItemAnimation"    (throw or eat)     HunterController::OnCatchItemAnimation
//   "OnEndInteractItemAnim"   (throw or eat)     HunterController::HandleInteractItem
//   "OnMoveNextItem"          (throw or eat)     HunterController::MoveToNextItem
// and the colour mode's strike:
//   "OnHandleHammerAttack"    (attack)           sound "HunterHammerAttack", then
//                                                IHammerHunter::HandleAfterHammerAttack
#include <string_view>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/hunter/IHammerHunter.h"

namespace game {

class HunterController;

class HunterRig : public engine::Behaviour, public engine::AnimationEventReceiver {
  ENGINE_COMPONENT(game::HunterRig)

  // The name of the hand node in the hunter models.
  static constexpr std::string_view ITEM_HOLDER = "ItemHolder";
  static constexpr std::string_view HAMMER_HOLDER = "HammerHolder";

  // The hand; set by whoever puts the rig on a model (see FindItemHolder).
  engine::Ref<engine::GameObject> ItemHolder;
  // Where the hammer is held; set like ItemHolder (FindHammerHolder).
  engine::Ref<engine::GameObject> HammerHolder;

  // The node named ITEM_HOLDER at or below model, depth first; throws
  // std::logic_error naming the model when there is none.
  static engine::GameObject& FindItemHolder(engine::GameObject& model);
  // The node named HAMMER_HOLDER at or below model, or nullptr.
  static engine::GameObject* FindHammerHolder(engine::GameObject& model);
  // The strike: plays "HunterHammerAttack" and hands back to the hammer hunter.
  void OnHandleHammerAttack();

  void RegisterAnimationEvents(engine::AnimationEvents& events) override;

 protected:
  void Start() override;

 private:
  engine::Ref<HunterController> _hunterController;
  engine::Ref<engine::Component> _colorHunterOwner;  // the component behind _colorHunterControlller
  IHammerHunter* _colorHunterControlller = nullptr;
};

}  // namespace game
