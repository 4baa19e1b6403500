#pragma once
// HunterRig: the behaviour on the hunter's model (the object of its
// animator, child 0 of the hunter). It holds the hand that carries caught
// runners and items (ItemHolder) and forwards the model's animation events to
// the HunterController on its parent, which takes it on its first frame; with
// no controller there the events are answered and dropped.
//
// The events of one visit, in the order the model's clips fire them:
//   "OnSetInteractAnimation"  (end of the snap)  HunterController::OnSetInteractAnimation
//   "OnCatchItemAnimation"    (throw or eat)     HunterController::OnCatchItemAnimation
//   "OnEndInteractItemAnim"   (throw or eat)     HunterController::HandleInteractItem
//   "OnMoveNextItem"          (throw or eat)     HunterController::MoveToNextItem
#include <string_view>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class HunterController;

class HunterRig : public engine::Behaviour, public engine::AnimationEventReceiver {
  ENGINE_COMPONENT(game::HunterRig)

  // The name of the hand node in the hunter models.
  static constexpr std::string_view ITEM_HOLDER = "ItemHolder";

  // The hand; set by whoever puts the rig on a model (see FindItemHolder).
  engine::Ref<engine::GameObject> ItemHolder;

  // The node named ITEM_HOLDER at or below model, depth first; throws
  // std::logic_error naming the model when there is none.
  static engine::GameObject& FindItemHolder(engine::GameObject& model);

  void RegisterAnimationEvents(engine::AnimationEvents& events) override;

 protected:
  void Start() override;

 private:
  engine::Ref<HunterController> _hunterController;
};

}  // namespace game
