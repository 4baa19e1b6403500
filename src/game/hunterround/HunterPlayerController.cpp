/*
 * Picks the bot nearest the line of sight, takes it out of play when the player unmasks it, and
 * ends the round after the last runner. The round calls LoadSkin before LoadAnimator, which reads
 * the new hands, and SetBotControllerList once its bots exist. Each physics step then sets
 * _targetItem, whose subscription recolours outlines and cross-hair. UnmaskItem raises _isHandle,
 * which stops the aiming, and starts an animation; CatchItem puts the bot in the hand, and
 * ThrowItem or EndEatRunner lowers the flag again.
 */
#include "game/hunterround/HunterPlayerController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/hunter/HunterRig.h"
#include "game/hunterround/AnimationEventHunterPlayer.h"
#include "game/hunterround/HunterGameRoundController.h"
#include "game/hunterround/TransformItemController.h"
#include "game/manager/GameManager.h"
#include "services/constants/Constants.h"

namespace game {

using services::Constants;

namespace {

// Positions among this object's children. LoadSkin keeps the hands first, so the aiming object
// stays at 1.
constexpr int HANDS_INDEX = 0;
constexpr int AIM_INDEX = 1;

HunterGameRoundController& Round() {
  if (auto* round = HunterGameRoundController::Peek()) return *round;
  throw std::logic_error("HunterPlayerController: the scene has no hunter round");
}

bool OnLayer(const engine::GameObject& object, std::string_view layer) {
  return engine::Layers::LayerToName(object.layer()) == layer;
}

}  // namespace

void HunterPlayerController::Start() {
  _targetItem.SetValue(-1);
  IsGetTargetItem.SetValue(false);
}

void HunterPlayerController::LoadSkin() {
  GameManager& manager = GameManager::Instance();
  HunterSkinInventory& skins = manager.HunterSkinInventory();
  // The activated skin is the fallback; a selected skin of the hunter type replaces it, and with
  // several selected the last in the list wins.
  const Skin* skin = skins.ActivatingItem();
  for (Skin* candidate : skins.GetSkinsByType(SkinType::Hunter))
    if (candidate->IsSelected()) skin = candidate;
  if (!skin) throw std::logic_error("HunterPlayerController: no hunter skin is activated");
  // Whatever is child 0 is taken for the old hands and destroyed, so the aiming object must not be
  // there at this point.
  if (transform().childCount() > HANDS_INDEX) {
    // Out of the way at once: the destruction itself waits for the end of the frame.
    engine::GameObject& old = transform().GetChild(HANDS_INDEX).gameObject();
    old.transform().SetParent(nullptr);
    engine::Destroy(old);
  }
  const engine::ModelPrefab& handModel = m_models->Get(skin->handModel);
  engine::GameObject& hands = engine::Instantiate(handModel, &transform());
  hands.transform().SetLocalPosition(handModel.root().position);
  hands.transform().SetLocalRotation(engine::math::Euler(handModel.root().rotation));
  hands.transform().SetLocalScale(handModel.root().scale);
  // Instantiate does not promise the first place, and LoadAnimator and CatchItem look for the
  // hands at child 0.
  hands.transform().SetAsFirstSibling();
  // CatchItem throws if the rig has no ItemHolder.
  hands.AddComponent<HunterRig>().ItemHolder = HunterRig::FindItemHolder(hands);
  hands.AddComponent<AnimationEventHunterPlayer>();
}

void HunterPlayerController::LoadAnimator() {
  _animator = transform().GetChild(HANDS_INDEX).gameObject().GetComponent<engine::Animator>();
  if (!_animator) throw std::logic_error("HunterPlayerController: the hands model has no Animator");
}

void HunterPlayerController::SetBotControllerList() {
  // This is a copy: UnmaskItem erases from it while the round's own list keeps its entries. Call
  // this once, since each call adds another subscription.
  _botControllers = Round().BotRunnerControllers();
  _targetItem.Subscribe([this](const int& index) { OnTargetItemChange(index); }).AddTo(gameObject());
}

engine::Transform& HunterPlayerController::Aim() const {
  if (transform().childCount() <= AIM_INDEX)
    throw std::logic_error("HunterPlayerController: no aiming object (child 1) on '" + gameObject().name() + "'");
  return transform().GetChild(AIM_INDEX);
}

void HunterPlayerController::FixedUpdate() {
  if (!_isHandle) CalAngleItemWithItems();
}

float HunterPlayerController::SightAngle(const BotController& bot) const {
  const engine::Transform& aim = Aim();
  const glm::vec3 forward = aim.forward();
  const glm::vec3 toBot = bot.transform().position() - aim.position();
  const float lengths = glm::length(forward) * glm::length(toBot);
  // A bot exactly at the aiming point counts as dead ahead; dividing by zero would give no usable
  // angle.
  if (lengths <= 0) return 0;
  // Rounding can push the quotient just past 1, where acos gives NaN. For a forward of (0,0,1) and
  // a bot offset of (1,0,10) the cosine is about 0.995, or 5.7 degrees, just outside the 5 degree
  // cone.
  const float cosine = std::clamp(glm::dot(forward, toBot) / lengths, -1.0f, 1.0f);
  return glm::degrees(std::acos(cosine));
}

int HunterPlayerController::ChooseTarget(const std::vector<float>& angles, float limit, int current, float& bestAngle) {
  bestAngle = limit;
  int best = current;
  for (std::size_t i = 0; i < angles.size(); ++i) {
    // With angles 7, 3, 3 and limit 5, the 7 is skipped, index 1 is taken, and the second 3 is
    // skipped as not smaller. With 7 and 9 the result is current, and bestAngle stays 5.
    if (angles[i] >= bestAngle) continue;
    bestAngle = angles[i];
    best = static_cast<int>(i);
  }
  return best;
}

void HunterPlayerController::CalAngleItemWithItems() {
  _sightAngles.clear();
  // A bot whose object is gone can never be in sight.
  for (const auto& bot : _botControllers) _sightAngles.push_back(bot ? SightAngle(*bot) : 180.0f);
  const int best = ChooseTarget(_sightAngles, ANGLE_TO_CATCH_ITEM, _targetItem.Value(), angle);
  _targetItem.SetValue(best);
  if (angle < ANGLE_TO_CATCH_ITEM) IsGetTargetItem.SetValue(true);
  // With no bot in the cone, ChooseTarget hands back the old target and an angle equal to the
  // limit. That pair means the target was just lost, so it is cleared here.
  if (_targetItem.Value() != -1 && angle >= ANGLE_TO_CATCH_ITEM) {
    OutlineAll(YELLOW_OUTLINE);
    _targetItem.SetValue(-1);
    ShowSprite(NonTargetSprite);
    IsGetTargetItem.SetValue(false);
  }
}

void HunterPlayerController::OnTargetItemChange(int targetIndex) {
  // Everything goes back to yellow first, so the former target loses its green.
  OutlineAll(YELLOW_OUTLINE);
  const bool inSight = targetIndex >= 0 && targetIndex < static_cast<int>(_botControllers.size());
  // The target picture only while something is in sight: the cross-hair
  // must not promise a catch when the target was just cleared.
  ShowSprite(inSight ? TargetSprite : NonTargetSprite);
  if (!inSight) return;
  if (auto& bot = _botControllers[static_cast<std::size_t>(targetIndex)]) bot->ChangeOutlineColor(GREEN_OUTLINE);
}

void HunterPlayerController::OutlineAll(glm::vec4 color) {
  for (const auto& bot : _botControllers)
    if (bot) bot->ChangeOutlineColor(color);
}

void HunterPlayerController::ShowSprite(const std::string& sprite) {
  if (TargetImage) TargetImage->SetSprite(sprite);
}

void HunterPlayerController::UnmaskItem() {
  const int index = _targetItem.Value();
  if (_isHandle || index < 0 || index >= static_cast<int>(_botControllers.size())) return;  // nothing in sight
  // A copy of the Ref, because the list entry is erased below while the bot is still needed.
  engine::Ref<BotController> target = _botControllers[static_cast<std::size_t>(index)];
  if (!target) return;
  // Unmasking is input too: a target in sight before the first swipe starts
  // the search (the round's end could not be reached from ReadyToStart).
  Round().FireSeekWhenFirstInput();
  IsGetTargetItem.SetValue(false);
  // Blocks aiming and further unmasking until ThrowItem or EndEatRunner, called by the hands'
  // animation events, clears it.
  _isHandle = true;
  if (_animator) _animator->Play(Constants::HUNTER_SNAP_ANIMATION);
  StartRoutine(ZoomToItem(LungePoint(target->transform().position())));

  _handleItem = target->gameObject();
  // From here OutlineAll no longer reaches this bot; CatchItem clears its outline.
  _botControllers.erase(_botControllers.begin() + index);
  if (OnLayer(target->gameObject(), Constants::ROOM_ITEM_LAYER)) {
    Round().HandleUnmaskWrongItems();
    // Kinematic, so physics does not pull the item out of the hand before ThrowItem releases it.
    if (auto* body = target->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
    engine::Log::Info("Name: " + std::to_string(index));
    if (_animator) _animator->SetTrigger(Constants::THROW_ANIMATION_TRIGGER);
  } else {
    Round().UpdateTargetImageBar();
    if (_animator) _animator->SetTrigger(Constants::EAT_ANIMATION_TRIGGER);
  }
  // The list has shifted: what is in sight is found again when aiming resumes.
  _targetItem.SetValue(-1);
}

glm::vec3 HunterPlayerController::LungePoint(glm::vec3 target) const {
  // Most of the way at eye height: all the way would put the view inside the
  // prop, down on the floor.
  const glm::vec3 start = transform().position();
  // From (0, 1.6, 0) to an item at (0, 0.2, 5) the mix gives (0, 0.76, 3), and the returned point
  // is (0, 1.6, 3).
  const glm::vec3 point = glm::mix(start, target, LUNGE_FRACTION);
  return {point.x, start.y, point.z};
}

engine::Routine HunterPlayerController::ZoomToItem(glm::vec3 target) {
  // Read before the first leg, so the second leg brings the view back to where it began.
  const glm::vec3 start = transform().position();
  co_await ZoomLeg(start, target);
  co_await ZoomLeg(target, start);
  engine::Log::Info("ZOOM DONE!");
}

engine::Routine HunterPlayerController::ZoomLeg(glm::vec3 from, glm::vec3 to) {
  float timer = 0;
  while (glm::dot(transform().position() - to, transform().position() - to) >= 1e-10f) {
    timer += engine::Time::fixedDeltaTime();
    // The clamp makes the last step land on the end point, which is what ends the loop; without it
    // the view could overshoot and move on for good. With a 0.02 s step, a leg takes about 25
    // steps.
    transform().SetPosition(glm::mix(from, to, std::clamp(timer / ZOOM_LEG_SECONDS, 0.0f, 1.0f)));
    co_await engine::NextFixedStep();
  }
}

void HunterPlayerController::CatchItem() {
  Round().HideFindRunnersText();
  if (!_handleItem) return;
  engine::GameObject& item = *_handleItem;
  if (auto* bot = item.GetComponent<BotController>()) bot->ChangeOutlineColor(CLEAR_OUTLINE);
  auto* rig = transform().GetChild(HANDS_INDEX).gameObject().GetComponent<HunterRig>();
  if (!rig || !rig->ItemHolder)
    throw std::logic_error("HunterPlayerController: the hands have no HunterRig with an ItemHolder");
  item.transform().SetParent(&rig->ItemHolder->transform(), false);
  item.transform().SetLocalPosition(glm::vec3(0));
  // glm takes w first, so this is no rotation.
  item.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  // A wrong item stays in its disguise and waits in the hand for ThrowItem; the rest is for
  // runners.
  if (!OnLayer(item, Constants::RUNNER_BOT_LAYER)) return;
  Round().HandleFindOneRunner();
  if (auto* transformation = item.GetComponent<TransformItemController>()) transformation->TransformToModel();
  if (auto* body = item.GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
  if (auto* animator =
          item.transform().GetChild(Constants::MODEL_CHARACTER_INDEX).gameObject().GetComponent<engine::Animator>())
    animator->Play(Constants::RUNNER_ARREST_ANIMATION);
}

void HunterPlayerController::ThrowItem() {
  if (_handleItem) {
    engine::GameObject& item = *_handleItem;
    // Out of the hand, at its own size again, into the room.
    item.transform().SetParent(&Round().RoomController().transform());
    item.transform().SetLocalScale(glm::vec3(1));
    if (auto* body = item.GetComponent<engine::Rigidbody>()) {
      body->SetMass(THROWN_ITEM_MASS);
      // Released before the push, since a kinematic body ignores forces. With unit directions the
      // impulse is about 14.1 long, which at mass 2 gives about 7 units per second, halfway
      // between forward and up.
      body->SetIsKinematic(false);
      body->AddForce((transform().forward() + transform().up()) * FORCE, engine::ForceMode::Impulse);
    }
    engine::Destroy(item, THROWN_ITEM_LIFETIME);
  }
  IsGetTargetItem.SetValue(false);
  ShowSprite(NonTargetSprite);
  _isHandle = false;
}

void HunterPlayerController::EndEatRunner() {
  if (_handleItem) _handleItem->SetActive(false);
  ShowSprite(NonTargetSprite);
  IsGetTargetItem.SetValue(false);
  _isHandle = false;
  ++_numberRunnerCatched;
  // With three runner bots only the third call goes past this line; the exact comparison keeps a
  // later call from ending the round twice. Thrown items are not counted.
  if (_numberRunnerCatched != Round().NumberOfRunnerBots) return;
  Round().HandleRoundOver();
  StartRoutine(EndRoundAfterDelay());
}

engine::Routine HunterPlayerController::EndRoundAfterDelay() {
  // The delay leaves the round-over notice on screen before the state changes.
  co_await engine::WaitForSeconds(END_ROUND_DELAY);
  Round().Fire(HunterRoundTrigger::End);
}

}  // namespace game
