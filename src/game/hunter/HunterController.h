#pragma once
// HunterController: the computer hunter of runner mode, on the hunter's
// object (a NavMeshAgent beside it; child 0 is the model with its Animator
// and HunterRig). The round hands it a caught runner to carry, then lets it
// seek: SetUpSkill() and Hunt(). It visits the runners its think-to-seek
// skill chooses, one by one, walking there with its move skill:
//
//   arrival      look at the runner, play "Snap", sound "Scan"
//   OnSetInteractAnimation  an item runner: trigger "Throw"; a running bot or
//                the player: "GetCaught", trigger "Eat", back in character
//                form, "Arrest", the HUD told (the player as "Discovered",
//                and the round is lost), "Bite"
//   OnCatchItemAnimation    the runner in the hand (an item turned by its
//                rotationWhenHolded)
//   HandleInteractItem      an item is thrown behind the hunter; a runner is eaten
//   MoveToNextItem          on to the next runner, or the hunt is over
//
// When the hunt is over, arrivals start no visit any more. A hunter that has
// caught the player cheers ("Win") and fires the round's End at once; one
// that has not walks out to the room's go-out position, and once there the
// door closes and End fires. A hunt list of no runners goes straight out.
//
// Needs: SetRound before SetUpSkill; a game manager (the skill library, the
// hunter skins); a model (LoadSkinHunter, or one given as child 0 before the
// hunter is created).
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/assets/ModelLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/hunter/HunterMoveSkillBehavior.h"
#include "game/hunter/IHuntRound.h"
#include "game/hunter/IHuntedRunner.h"
#include "game/hunter/ThinkToSeekSkillBehavior.h"
#include "game/inventory/SkinInventory.h"
#include "game/roundsettings/RoundTypes.h"

namespace game {

class HunterController : public engine::Behaviour {
  ENGINE_COMPONENT(game::HunterController)

  // The name the HUD announces when the player is caught.
  static constexpr std::string_view RUNNER_PLAYER_FOUND_TEXT = "Discovered";

  // models: where the skins' model prefabs come from; it outlives the hunter.
  explicit HunterController(const engine::ModelLibrary& models) : m_models(&models) {}

  game::SmartLevel SmartLevel = game::SmartLevel::Noob;  // set by the round before SetUpSkill
  float Speed = 15;                                      // walking speed, m/s

  // The round must be a component of the round scene.
  void SetRound(IHuntRound& round);

  // Wears the activated hunter skin (see ChooseHunterSkin).
  void LoadSkinHunter();
  // Replaces child 0 with a copy of the first child of the skin's model,
  // placed at the hunter, with a HunterRig on it.
  void LoadSkinHunter(const Skin& skin);
  // The inventory's activated skin, or the last skin whose activated flag is set.
  static const Skin& ChooseHunterSkin(HunterSkinInventory& inventory);

  // Carries item (a runner model) in the hand until the run starts.
  void OnHoldItem(engine::GameObject& item);
  // Hides what the hand carries.
  void DeactiveFirstHoldItem();

  void SetUpThinkSkill();
  void SetUpMoveSkill();
  // Both skills; every arrival then starts a visit.
  void SetUpSkill();
  // Chooses the runners and walks to the first; starts the stuck check.
  void Hunt();

  // The visit steps, called by the HunterRig on the model's animation events.
  void OnSetInteractAnimation();
  void OnCatchItemAnimation();
  void HandleInteractItem();
  void MoveToNextItem();

  // The runners chosen when the hunt started, in visiting order.
  const std::vector<engine::Ref<engine::GameObject>>& huntItems() const { return _huntItems; }
  // Index in huntItems of the runner being visited (or walked to).
  int itemHuntIndex() const { return _itemHuntIndex; }

 protected:
  void Awake() override;

 private:
  enum class RunnerKind { Item, Bot, Player };

  void TakeModel();
  void MoveToItemPosition(glm::vec3 position);
  void InteractWithItem();
  void Seize(engine::GameObject& runner);
  void EndHunt();
  void HandleWhenEndHunt();
  engine::Routine WaitForGoingOut();

  IHuntRound& Round() const;
  engine::Animator& ModelAnimator() const;
  engine::GameObject& ItemHolder() const;
  engine::GameObject& CurrentRunner() const;
  static RunnerKind KindOf(const engine::GameObject& runner);
  static IHuntedRunner& HuntedRunnerOf(engine::GameObject& runner);

  const engine::ModelLibrary* m_models;
  engine::Ref<engine::Component> _round;
  engine::Ref<ThinkToSeekSkillBehavior> _thinkToSeekSkillBehavior;
  engine::Ref<HunterMoveSkillBehavior> _hunterMoveSkillBehavior;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::GameObject> _itemHolder;
  std::vector<engine::Ref<engine::GameObject>> _huntItems;
  int _itemHuntIndex = 0;
};

}  // namespace game
