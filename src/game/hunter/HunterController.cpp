/*
 * Drives the computer hunter through a chain of visits. Hunt() fixes the list of runners and
 * starts the walk to the first; an arrival, reported by the move skill's IsArrival, plays the
 * snap, and from there the model's animation events call the visit steps until MoveToNextItem
 * walks on or ends the hunt. The steps share _huntItems and _itemHuntIndex, and reach the current
 * runner through CurrentRunner(). The round and a model must be set before SetUpSkill and Hunt;
 * the lookups at the end throw std::logic_error when one is not there.
 */
#include "game/hunter/HunterController.h"

#include <sstream>
#include <stdexcept>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/hunter/HunterMoveSkillSlot.h"
#include "game/hunter/HunterRig.h"
#include "game/hunter/ThinkToSeekSkillSlot.h"
#include "game/manager/GameManager.h"
#include "sdk/logger/DebugPro.h"
#include "services/audio/AudioManager.h"
#include "services/constants/Constants.h"

namespace game {

namespace {

using services::Constants;
using services::PlaySound;

constexpr float THROW_IMPULSE = 20;  // along the hunter's back

engine::Rigidbody& BodyOf(engine::GameObject& runner) {
  auto* body = runner.GetComponent<engine::Rigidbody>();
  if (!body) throw std::logic_error("HunterController: the runner '" + runner.name() + "' has no Rigidbody");
  return *body;
}

// Throws when there is no child, so GetChild is not reached with nothing to return.
engine::GameObject& ModelOf(engine::GameObject& runner) {
  if (runner.transform().childCount() == 0)
    throw std::logic_error("HunterController: the runner '" + runner.name() + "' has no child 0 (its model)");
  return runner.transform().GetChild(Constants::MODEL_CHARACTER_INDEX).gameObject();
}

// Plays "Arrest" on the runner's character model.
void PlayArrest(engine::GameObject& runner) {
  auto* animator = ModelOf(runner).GetComponent<engine::Animator>();
  if (!animator)
    throw std::logic_error("HunterController: child 0 of the runner '" + runner.name() + "' has no Animator");
  animator->Play(Constants::RUNNER_ARREST_ANIMATION);
}

// Held in the hand: moved only with it.
void HoldStill(engine::Rigidbody& body) {
  body.SetIsKinematic(true);
  body.SetConstraints(engine::RigidbodyConstraints::FreezePosition);
}

const sdk::ISkillLibrary& SkillsOfTheGame() {
  const sdk::ISkillLibrary* library = sdk::AbstractGameManager::Instance().SkillLibrary();
  if (!library) throw std::logic_error("HunterController: the game manager has no skill library");
  return *library;
}

std::string Format(glm::vec3 v) {
  std::ostringstream out;
  out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return out.str();
}

}  // namespace

void HunterController::Awake() { TakeModel(); }

// Refreshes the cached animator and item holder from the model child. Awake calls it for a model
// that is already there, LoadSkinHunter after a swap. With no child it leaves the fields alone; a
// missing rig gives a null holder, which ItemHolder() reports on first use.
void HunterController::TakeModel() {
  if (transform().childCount() == 0) return;
  engine::GameObject& model = transform().GetChild(Constants::MODEL_CHARACTER_INDEX).gameObject();
  _animator = model.GetComponent<engine::Animator>();
  const HunterRig* rig = model.GetComponent<HunterRig>();
  _itemHolder = rig ? rig->ItemHolder : nullptr;
}

// IHuntRound is kept as a component Ref, so Round() can notice that the round is gone. The cast
// yields null for a round that is not a component, which is refused here rather than in the middle
// of a hunt.
void HunterController::SetRound(IHuntRound& round) {
  _round = dynamic_cast<engine::Component*>(&round);
  if (!_round)
    throw std::invalid_argument("HunterController::SetRound: the round must be a component of the round scene");
}

// Skins.

const Skin& HunterController::ChooseHunterSkin(HunterSkinInventory& inventory) {
  // The fallback when no flag is set; it must not be null then. Otherwise the loop overwrites it
  // and the last flagged skin wins: with flags on the first and third of three skins, the third is
  // worn.
  const Skin* chosen = inventory.ActivatingItem();
  for (const Skin* skin : inventory.Skins())
    if (skin->isActivated) chosen = skin;
  return *chosen;
}

void HunterController::LoadSkinHunter() {
  const Skin& skin = ChooseHunterSkin(GameManager::Instance().HunterSkinInventory());
  sdk::DebugPro::Aqua(skin.name);
  LoadSkinHunter(skin);
}

void HunterController::LoadSkinHunter(const Skin& skin) {
  const engine::ModelPrefab& full = m_models->Get(skin.GetModelName());
  if (full.root().children.empty())
    throw std::logic_error("HunterController: the hunter model '" + full.name() + "' has no child (the model)");
  // Wraps the root's first child as a prefab of its own, so the outer root node is not copied
  // under the hunter.
  const engine::ModelPrefab model(full.name(), full.root().children.front());

  if (transform().childCount() > 0)
    engine::Destroy(transform().GetChild(Constants::MODEL_CHARACTER_INDEX).gameObject());
  engine::GameObject& instance =
      engine::Instantiate(model, transform().position(), transform().rotation(), &transform());
  // The model is looked up by child index, so the new one must come first, whatever other children
  // the hunter has.
  instance.transform().SetAsFirstSibling();
  auto* rig = instance.GetComponent<HunterRig>();
  if (!rig) rig = &instance.AddComponent<HunterRig>();
  if (!rig->ItemHolder) rig->ItemHolder = HunterRig::FindItemHolder(instance);
  // Comes after the rig has its ItemHolder, because TakeModel copies that reference; taken
  // earlier, the hand could be cached as null.
  TakeModel();
}

// Carrying.

void HunterController::OnHoldItem(engine::GameObject& item) {
  engine::GameObject& holder = ItemHolder();
  sdk::DebugPro::Yellow(item.name() + " === " + holder.name());
  item.transform().SetParent(&holder.transform());
  // With zero offset and identity rotation (w comes first in glm::quat), the item takes on the
  // place and direction of the hand.
  item.transform().SetLocalPosition(glm::vec3(0));
  item.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  HoldStill(BodyOf(item));
  PlayArrest(item);
  if (auto* label = item.GetComponentInChildren<engine::Text>()) label->SetText("");
}

// Switches off the hand's first child without detaching it; an empty hand is left as it is.
void HunterController::DeactiveFirstHoldItem() {
  engine::Transform& holder = ItemHolder().transform();
  if (holder.childCount() > 0) holder.GetChild(0).gameObject().SetActive(false);
}

// Skills.

void HunterController::SetUpThinkSkill() {
  // The slot is a local helper: LevelUp gets the hunter's object, and the resulting behaviour is
  // then read from the slot and kept in a Ref.
  ThinkToSeekSkillSlot slot(SkillsOfTheGame(), std::make_shared<ThinkToSeekSkillLevel>(SmartLevel));
  slot.LevelUp(gameObject());
  _thinkToSeekSkillBehavior = slot.SkillBehavior();
}

void HunterController::SetUpMoveSkill() {
  HunterMoveSkillSlot slot(SkillsOfTheGame(), std::make_shared<HunterMoveSkillLevel>(Speed));
  slot.LevelUp(gameObject());
  _hunterMoveSkillBehavior = slot.SkillBehavior();
  engine::Log::Info("Hunter move skill!");
}

void HunterController::SetUpSkill() {
  SetUpThinkSkill();
  SetUpMoveSkill();
  // Needs the move skill from the line above. IsArrival also reports false, so the filter lets
  // through just the arrivals. The subscription captures this and is tied to the hunter's object,
  // so it ends with it.
  _hunterMoveSkillBehavior->IsArrival.Where([](bool arrived) { return arrived; })
      .Subscribe([this](bool) { InteractWithItem(); })
      .AddTo(engine::Ref<engine::GameObject>(gameObject()));
}

// The hunt.

void HunterController::Hunt() {
  const std::vector<HuntCandidate> candidates = Round().HuntCandidates();
  _huntItems = _thinkToSeekSkillBehavior->GetItemsToHunt(candidates);
  _itemHuntIndex = 0;
  if (_huntItems.empty())
    EndHunt();  // nobody to visit: straight out
  else
    MoveToItemPosition(CurrentRunner().transform().position());
  // Started for an empty list too, since the hunter may then still have to walk out of the room.
  StartRoutine(_hunterMoveSkillBehavior->HandleStuckNavmesh());
}

void HunterController::MoveToItemPosition(glm::vec3 position) {
  ModelAnimator().SetBool(Constants::RUN_ANIMATION, true);
  _hunterMoveSkillBehavior->MoveToPosition(position);
}

// Starts the visit and returns. The next step, OnSetInteractAnimation, comes from the model's
// animation events, not from a call here.
void HunterController::InteractWithItem() {
  transform().LookAt(CurrentRunner().transform().position());
  ModelAnimator().Play(Constants::HUNTER_SNAP_ANIMATION);
  PlaySound(Constants::SCAN_SOUND);
}

// Decides the visit by the runner's kind. An item is just thrown; a bot is marked and announced by
// name; the player is announced with a fixed text and loses the round. Losing does not cut the
// hunt short: the flag is read in HandleWhenEndHunt, after the last runner of the list.
void HunterController::OnSetInteractAnimation() {
  engine::GameObject& runner = CurrentRunner();
  IHuntedRunner& hunted = HuntedRunnerOf(runner);
  switch (KindOf(runner)) {
    case RunnerKind::Item:
      engine::Log::Info("BOT ITEM");
      ModelAnimator().SetTrigger(Constants::THROW_ANIMATION_TRIGGER);
      break;
    case RunnerKind::Bot:
      PlaySound(Constants::GET_CAUGHT_SOUND);
      Seize(runner);
      hunted.MarkFound();
      Round().SetNameWasFound(hunted.FoundName(), false);
      PlaySound(Constants::BITE_SOUND);
      break;
    case RunnerKind::Player:
      hunted.SetActiveArrow(false);
      PlaySound(Constants::GET_CAUGHT_SOUND);
      sdk::DebugPro::RedBold("LOSEEEE");
      Seize(runner);
      Round().SetNameWasFound(std::string(RUNNER_PLAYER_FOUND_TEXT), true);
      Round().SetIsWinGame(false);
      PlaySound(Constants::BITE_SOUND);
      break;
  }
}

void HunterController::Seize(engine::GameObject& runner) {
  ModelAnimator().SetTrigger(Constants::EAT_ANIMATION_TRIGGER);
  BodyOf(runner).SetIsKinematic(true);
  // Before PlayArrest, which plays on the runner's character model: the runner has to be back in
  // that form for the animation to be seen.
  HuntedRunnerOf(runner).TransformToModel();
  PlayArrest(runner);
}

void HunterController::OnCatchItemAnimation() {
  engine::GameObject& runner = CurrentRunner();
  const RunnerKind kind = KindOf(runner);
  runner.transform().SetParent(&ItemHolder().transform());
  runner.transform().SetLocalPosition(glm::vec3(0));
  if (kind != RunnerKind::Player) HuntedRunnerOf(runner).ChangeOutlineColor(glm::vec4(0));
  if (kind != RunnerKind::Item) {
    HoldStill(BodyOf(runner));
    return;
  }
  const RoomItem* item = nullptr;
  // Matches by name to find how this item lies in the hand; the first match counts, and an item
  // unknown to the room throws.
  for (const RoomItem& candidate : Round().CurrentRoom().roomItems)
    if (candidate.Name() == runner.name()) {
      item = &candidate;
      break;
    }
  if (!item) throw std::logic_error("HunterController: the room has no item named '" + runner.name() + "'");
  sdk::DebugPro::Red("Item name: " + item->Name() + " rotate : " + Format(item->rotationWhenHolded));
  runner.transform().SetLocalEulerAngles(item->rotationWhenHolded);
  // An item runner carries no body of its own until the hunter picks it up.
  auto* body = runner.GetComponent<engine::Rigidbody>();
  if (!body) body = &runner.AddComponent<engine::Rigidbody>();
  // Kinematic but not frozen as HoldStill would make it: HandleInteractItem clears just the
  // kinematic flag, so a frozen position would keep the item from flying.
  body->SetIsKinematic(true);
}

void HunterController::HandleInteractItem() {
  engine::GameObject& runner = CurrentRunner();
  if (KindOf(runner) != RunnerKind::Item) {
    runner.SetActive(false);  // eaten
    return;
  }
  PlaySound(Constants::THROWING_SOUND);
  engine::Rigidbody& body = BodyOf(runner);
  // Must come before AddForce, because a kinematic body does not respond to forces.
  body.SetIsKinematic(false);
  // The minus sign turns the push backwards. As an impulse it is divided by the mass: a body of
  // mass 2 would leave at 10 m/s.
  body.AddForce(-THROW_IMPULSE * transform().forward(), engine::ForceMode::Impulse);
  // Back under the room, so the thrown item no longer follows the hand.
  runner.transform().SetParent(&Round().RoomControllerObject().transform());
  if (auto* collider = ModelOf(runner).GetComponent<engine::Collider>()) collider->SetEnabled(true);
}

void HunterController::MoveToNextItem() {
  // The cast to int matters for an empty list: the limit becomes -1 instead of wrapping to a huge
  // unsigned number. With three runners, indexes 0 and 1 move on and index 2 ends the hunt.
  if (_itemHuntIndex < static_cast<int>(_huntItems.size()) - 1) {
    ++_itemHuntIndex;
    MoveToItemPosition(CurrentRunner().transform().position());
    engine::Log::Info("Move to " + CurrentRunner().name());
  } else {
    EndHunt();
  }
}

void HunterController::EndHunt() {
  engine::Log::Info("End hunt!");
  // The run flag stays set from the first walk to here; the walk out sets it again through
  // MoveToItemPosition.
  ModelAnimator().SetBool(Constants::RUN_ANIMATION, false);
  HandleWhenEndHunt();
}

// Arrivals must be cut off before the walk out: reaching the door position would otherwise start
// another visit to the last runner, or throw from CurrentRunner() when the list is empty.
void HunterController::HandleWhenEndHunt() {
  _hunterMoveSkillBehavior->IsArrival.Dispose();  // arrivals start no visit any more; the value still changes
  IHuntRound& round = Round();
  if (round.GetIsWinGame()) {
    MoveToItemPosition(round.CurrentRoom().HunterGoOutRoomPosition());
    round.FollowHunter();
    StartRoutine(WaitForGoingOut());
  } else {
    ModelAnimator().Play(Constants::WIN_ANIMATION);
    round.FireEnd();
  }
}

engine::Routine HunterController::WaitForGoingOut() {
  // Waits one fixed step before the first test, which gives the move skill time to update an
  // arrival value left from the last visit.
  do co_await engine::NextFixedStep();
  while (!_hunterMoveSkillBehavior->IsArrival.Value());
  Round().CloseTheDoor();
  Round().FireEnd();
}

// Lookups.

IHuntRound& HunterController::Round() const {
  if (!_round) throw std::logic_error("HunterController: no round to hunt in (SetRound)");
  return dynamic_cast<IHuntRound&>(*_round);
}

engine::Animator& HunterController::ModelAnimator() const {
  if (!_animator)
    throw std::logic_error("HunterController: '" + gameObject().name() + "' has no model with an Animator");
  return *_animator;
}

engine::GameObject& HunterController::ItemHolder() const {
  if (!_itemHolder)
    throw std::logic_error("HunterController: '" + gameObject().name() +
                           "' has no model with a HunterRig and its ItemHolder");
  return *_itemHolder;
}

// Guards the steps against running with no runner: for an empty list, index 0 is already out of
// range and throws.
engine::GameObject& HunterController::CurrentRunner() const {
  if (_itemHuntIndex >= static_cast<int>(_huntItems.size()))
    throw std::logic_error("HunterController: a visit step came with no runner to visit");
  return *_huntItems[static_cast<std::size_t>(_itemHuntIndex)];
}

HunterController::RunnerKind HunterController::KindOf(const engine::GameObject& runner) {
  const std::string_view layer = engine::Layers::LayerToName(runner.layer());
  if (layer == Constants::ROOM_ITEM_LAYER) return RunnerKind::Item;
  if (layer == Constants::RUNNER_BOT_LAYER) return RunnerKind::Bot;
  // The fallback: a runner on neither the item nor the bot layer counts as the player, so a bot on
  // a wrong layer would lose the round when caught.
  return RunnerKind::Player;
}

IHuntedRunner& HunterController::HuntedRunnerOf(engine::GameObject& runner) {
  auto* hunted = runner.GetComponent<IHuntedRunner>();
  if (!hunted) throw std::logic_error("HunterController: the runner '" + runner.name() + "' has no IHuntedRunner");
  return *hunted;
}

}  // namespace game
