/*
 * Runs a hunt as a chain of routines, arrivals and animation events. StartHuntCouroutine begins
 * the scan that fills _visibleRunners; StartHunt walks to the first entry, the arrival handler
 * triggers the attack, and HandleAfterHammerAttack removes the victim and picks the next walk.
 * _targetRunner tells the two kinds of arrival apart: when set, the hunter has reached a runner;
 * when empty, it is home. SetUpHunterTransform has to run before a hunt, since it stores the
 * position and rotation the hunter returns to.
 */
#include "game/colormode/ColorHunterController.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/TransformTweens.h"
#include "game/characters/RunnerChildren.h"
#include "game/colormode/ColorBotController.h"
#include "game/colormode/ColorRunnerGameRoundController.h"
#include "game/hunter/HunterController.h"
#include "game/hunter/HunterMoveSkillSlot.h"
#include "game/hunter/HunterRig.h"
#include "game/manager/GameManager.h"
#include "sdk/logger/DebugPro.h"
#include "services/constants/Constants.h"

namespace game {

using services::Constants;

namespace {

constexpr const char* kHammer = "Hammer";
constexpr const char* kHitEffect = "HammerHitEffect";

ColorRunnerGameRoundController* Round() { return ColorRunnerGameRoundController::Peek(); }

}  // namespace

void ColorHunterController::Start() {
  // Speed is copied into the level here, so changing it after Start does not alter this level.
  HunterMoveSkillSlot slot(GameManager::Instance().GameSkillLibrary(), std::make_shared<HunterMoveSkillLevel>(Speed));
  slot.LevelUp(gameObject());
  _hunterMoveSkillBehavior = slot.SkillBehavior();
  engine::Log::Info("Hunter move skill!");
  // The model is looked up once, so it must already be child 0 with its HunterRig when Start runs;
  // otherwise there is no animator and no hammer.
  if (transform().childCount() > 0) {
    engine::GameObject& model = transform().GetChild(0).gameObject();
    _animator = model.GetComponent<engine::Animator>();
    if (auto* rig = model.GetComponent<HunterRig>()) _hammerHolder = rig->HammerHolder;
  }
  if (_hammerHolder && m_models->Find(kHammer)) {
    engine::GameObject& hammer = engine::Instantiate(m_models->Get(kHammer), &_hammerHolder->transform());
    hammer.transform().SetLocalPosition(glm::vec3(0));
    hammer.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  }
  // One subscription serves the walks to runners and the walk home. Arrivals outside the Playing
  // state are dropped, so they neither strike nor end a hunt.
  _hunterMoveSkillBehavior->IsArrival
      .Subscribe([this](bool arrived) {
        ColorRunnerGameRoundController* round = Round();
        if (arrived && round && round->IsInState(ColorRunnerRoundState::Playing)) HandleArrivalPosition();
      })
      .AddTo(gameObject());
  fieldOfView = GetComponent<engine::FovCone>();
  ShowCone(false);
}

// Needs a current round whose colour layout is already loaded.
void ColorHunterController::SetUpHunterTransform() {
  const ColorLayout& layout = Round()->ColorLayoutController().GetColorLayoutData();
  _startRotation = layout.hunterRotation;
  _startPosition = layout.hunterPosition;
  // It faces the room at first; the opening overview turns it away.
  transform().SetPositionAndRotation(_startPosition, _startRotation * engine::math::Euler({0, 180, 0}));
  if (auto* agent = GetComponent<engine::NavMeshAgent>(); agent && agent->isActiveAndEnabled())
    agent->Warp(_startPosition);
}

void ColorHunterController::LoadSkinHunter() {
  const Skin& skin = HunterController::ChooseHunterSkin(GameManager::Instance().HunterSkinInventory());
  sdk::DebugPro::Aqua(skin.name);
  engine::GameObject& instance =
      SetCharacterModel(gameObject(), m_models->Get(skin.GetModelName()), "ColorHunterController: the hunter model");
  // Start reads HammerHolder from this rig to attach the hammer; a model without a holder simply
  // gets none.
  auto& rig = instance.AddComponent<HunterRig>();
  rig.ItemHolder = HunterRig::FindItemHolder(instance);
  if (engine::GameObject* hammer = HunterRig::FindHammerHolder(instance)) rig.HammerHolder = *hammer;
}

void ColorHunterController::ShowCone(bool show) {
  if (fieldOfView) fieldOfView->SetEnabled(show);
}

void ColorHunterController::RotateBack() { RotateBack(nullptr); }

void ColorHunterController::RotateBack(std::function<void()> onComplete) {
  // The turn is relative to the present rotation: from a yaw of 0 it goes to 180, and a second
  // call would go back to 0.
  const glm::vec3 target = engine::math::EulerAngles(transform().rotation() * engine::math::Euler({0, 180, 0}));
  auto tween = engine::DORotate(transform(), target, 1);
  if (onComplete) tween.OnComplete(std::move(onComplete));
}

void ColorHunterController::RotateWhenEndHunt() {
  ShowCone(false);
  // An absolute target, unlike RotateBack, because the walk home leaves the hunter facing an
  // arbitrary way.
  engine::DORotate(transform(), engine::math::EulerAngles(_startRotation), 1);
}

// Appends to _visibleRunners without clearing it. HuntRoutine scans a second time only when the
// first found nobody, so no runner is listed twice.
void ColorHunterController::ScanColorRunner() {
  ColorRunnerGameRoundController* round = Round();
  if (!round) return;
  for (const auto& behavior : round->ColorTransformBehaviors) {
    if (!behavior) continue;
    engine::GameObject& runner = behavior->gameObject();
    if (!behavior->IsVisible()) {
      sdk::DebugPro::Yellow("LOG HUNTER SCAN: " + runner.name() + " is non-visible and ALIVE : ");
      continue;
    }
    sdk::DebugPro::Yellow("LOG HUNTER SCAN: " + runner.name() + " is visible and DEATH : ");
    _visibleRunners.emplace_back(runner);
    // The bot is matched through its colour behaviour and marked at the scan, before the hammer
    // reaches it. The player matches no bot and is only listed.
    for (const auto& bot : round->ColorBotRunnerControllers())
      if (bot && bot->ColorTransform() == behavior.get()) {
        bot->IsFound = true;
        break;
      }
  }
}

void ColorHunterController::StartHuntCouroutine() {
  _visibleRunners.clear();
  _hunting = true;
  StartRoutine(HuntRoutine());
}

void ColorHunterController::StartHuntTutorial() {
  ShowCone(true);
  StartHuntCouroutine();
}

// The first scan happens at once, while the 1 s turn is still running. A runner seen then is
// chased from 1 s, one seen by the second scan from 2 s; with nobody seen, the hunter starts to
// turn away at 2 s.
engine::Routine ColorHunterController::HuntRoutine() {
  ShowCone(true);
  RotateBack();
  ScanColorRunner();
  if (_visibleRunners.empty()) {
    co_await engine::WaitForSeconds(1);
    engine::Log::Info("Scane again!");
    ScanColorRunner();
  }
  if (_visibleRunners.empty()) {
    engine::Log::Info("Handle not has visible runner!");
    StartRoutine(NoRunnerRoutine());
    co_return;
  }
  co_await engine::WaitForSeconds(1);
  StartHunt();
}

engine::Routine ColorHunterController::NoRunnerRoutine() {
  co_await engine::WaitForSeconds(1);
  RotateWhenEndHunt();
  // Cleared before the round is told, so whatever the round does in reply already sees IsHunting()
  // as false.
  _hunting = false;
  if (ColorRunnerGameRoundController* round = Round()) round->HandleHunterEndHunt();
}

void ColorHunterController::StartHunt() {
  if (_visibleRunners.empty()) return;
  if (_animator) _animator->SetBool(Constants::RUN_ANIMATION, true);
  _targetRunner = _visibleRunners.front();
  _hunterMoveSkillBehavior->SetDistanceToStop(DISTANCE_TO_ITEM_STOP);
  _hunterMoveSkillBehavior->MoveToPosition(_targetRunner->transform().position());
  IsArrivalStartPosition.SetValue(false);
  // The handle is kept because this watch spans the whole trip, from runner to runner and back;
  // HandleArrivalPosition stops it at home.
  handleStuckCouroutine = StartRoutine(_hunterMoveSkillBehavior->HandleStuckNavmesh());
}

void ColorHunterController::HandleArrivalPosition() {
  if (_targetRunner) {
    const glm::vec3 direction = _targetRunner->transform().position() - transform().position();
    // Normalizing a vector of almost no length would give an invalid rotation, so the hunter then
    // keeps the one it has.
    if (glm::length(direction) > 1e-4f) transform().SetRotation(engine::math::LookRotation(glm::normalize(direction)));
    if (_animator) _animator->SetTrigger(HUNTER_ATTACK_HAMMER);
    // The hunt pauses here until the attack clip's event calls HandleAfterHammerAttack, which
    // chooses the next walk.
    return;
  }
  IsArrivalStartPosition.SetValue(true);
  // Undoes the 1 m stopping distance that was set for the walk home.
  _hunterMoveSkillBehavior->SetDistanceToStop(DISTANCE_TO_ITEM_STOP);
  RotateWhenEndHunt();
  if (_animator) _animator->SetBool(Constants::RUN_ANIMATION, false);
  StopRoutine(handleStuckCouroutine);
  _hunting = false;
  if (ColorRunnerGameRoundController* round = Round()) round->HandleHunterEndHunt();
}

// With two visible runners, the first strike shrinks the list from 2 to 1 and sends the hunter to
// the second; the next strike empties it and sends the hunter home. An event without a target does
// nothing.
void ColorHunterController::HandleAfterHammerAttack() {
  if (!_targetRunner) return;
  if (_animator) _animator->Play(Constants::RUN_ANIMATION);
  engine::GameObject& target = *_targetRunner;
  target.SetActive(false);
  if (m_models->Find(kHitEffect)) {
    engine::GameObject& effect = engine::Instantiate(
        m_models->Get(kHitEffect), target.transform().position() + glm::vec3(0, 1, 0), glm::quat(1, 0, 0, 0));
    engine::Destroy(effect, 5);
  }
  ColorRunnerGameRoundController* round = Round();
  // Striking the player reports the loss but does not cut the hunt short; the remaining runners
  // are still visited.
  if (round && target.CompareTag(Constants::MAIN_PLAYER_TAG)) round->OnLose();
  // References that have become empty are dropped along with the victim, so front() below yields a
  // runner that still exists.
  std::erase_if(_visibleRunners, [&target](const auto& runner) { return !runner || runner.get() == &target; });
  if (round)
    if (auto* behavior = target.GetComponent<ColorTransformBehavior>()) round->RemoveColorBehavior(behavior);
  if (_visibleRunners.empty()) {
    // Must be emptied before the walk home, or the arrival there would be taken for a runner's and
    // trigger another attack.
    _targetRunner = {};
    _hunterMoveSkillBehavior->SetDistanceToStop(DISTANCE_TO_POSITION_STOP);
    _hunterMoveSkillBehavior->MoveToPosition(_startPosition);
    return;
  }
  _hunterMoveSkillBehavior->SetDistanceToStop(DISTANCE_TO_ITEM_STOP);
  _targetRunner = _visibleRunners.front();
  _hunterMoveSkillBehavior->MoveToPosition(_targetRunner->transform().position());
}

}  // namespace game
