/*
 * Runs a runner round from loading to result through a state machine whose callbacks do the work
 * of each phase. Loading deals out the room's item objects by position: index 0 to the player, the
 * next ones to the bots, the rest to the item runners. The controller list keeps bots before item
 * runners, and later phases rely on that to address the bots alone. Waits run as routines beside
 * the machine, and the win flag read at the end picks the closing sequence.
 */
#include "game/runner/RunnerGameRoundController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Prefs.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "game/characters/RunnerChildren.h"
#include "game/characters/TransformToRoomItem.h"
#include "game/manager/GameManager.h"
#include "game/round/BotRoster.h"
#include "game/round/RoundOutcome.h"
#include "game/roundsettings/RoundIndex.h"
#include "sdk/analytics/AnalyticParamKey.h"
#include "sdk/logger/DebugPro.h"
#include "services/audio/AudioManager.h"
#include "services/constants/Constants.h"

namespace game {

using services::Constants;
using services::PlaySound;
using S = RunnerRoundState;
using T = RunnerRoundTrigger;

int RunnerGameRoundController::RoundIndex() const {
  return static_cast<int>(GameManager::Instance().Wallet().RunnerRoundIndexAccount().Amount.Value());
}

// The machine has to be built before Activate, because activating it runs InitRound through the
// OnActivate callback. Rewards are started first, so they are set up before any loading happens.
void RunnerGameRoundController::Start() {
  StartRewards(RewardMode::Runner, GameManager::Instance().Wallet().WinpointAccount(), *_roomController);
  BuildStateMachine();
  sdk::DebugPro::Aqua("ROUND INDEX: " + std::to_string(RoundIndex()));
  StateMachine().Activate();
}

// The states form one straight line: each permits a single trigger, and End permits none, so a
// finished round can't be re-entered. InitRound hangs on OnActivate rather than OnEntry because it
// is the starting state and no transition leads into it.
void RunnerGameRoundController::BuildStateMachine() {
  RoundStateMachine& machine = _stateMachine.Build();
  machine.Configure(S::InitRound).OnActivate([this] { InitRound(); }).Permit(T::WaitStart, S::WaitingStart);
  machine.Configure(S::WaitingStart).OnEntry([this] { OnWaiting(); }).Permit(T::StartRun, S::Running);
  machine.Configure(S::Running).OnEntry([this] { OnStartRun(); }).Permit(T::StartHideAndSeek, S::HideAndSeek);
  machine.Configure(S::HideAndSeek).OnEntry([this] { OnStartHideAndSeek(); }).Permit(T::End, S::End);
  machine.Configure(S::End).OnEntry([this] { OnEndRound(); });
}

// The order matters. The config gives the counts used by the loaders, and the room must be there
// before anyone is placed in it. The bots are placed around the player and so come after
// LoadPlayer, and the hunter's held figure comes from the skin list that LoadBotRunners shuffles.
void RunnerGameRoundController::InitRound() {
  engine::Log::Info("ROUND INDEX: " + std::to_string(RoundIndex()));
  gameRoundConfig = GameManager::Instance().Resources().RunnerRoundSetting->GetRoundConfigData(RoundIndex());
  gameRoundConfig.Load();
  NumberOfRunnerBots = gameRoundConfig.numberOfBotRunners;
  // One fewer than the config says: a setting of 7 yields 6 item runners.
  NumberOfRunnerItems = gameRoundConfig.numberOfItemRunners - 1;
  _roomController->LoadRoomTransformMode();
  _mainCameraController->InitRunnerStartCamera();
  _mainCameraController->TurnOnBlendingCamera();
  LoadPlayer();
  LoadBotRunners();
  LoadItemRunners();
  LoadHunter();
}

void RunnerGameRoundController::LoadPlayer() {
  _player->transform().SetPosition(CurrentRoom().RunnerPlayerStartPosition());
  _runnerPlayerController = _player->GetComponent<RunnerPlayerController>();
  _runnerPlayerController->LoadSkinPlayer();
  // Each GetNextRoomItem call hands out the item for one runner, so the player draws here before
  // the bots and item runners do.
  RoomItem& item = _roomController->GetNextRoomItem();
  sdk::DebugPro::BlueItalic(std::to_string(_roomController->RoomItemObjects.size()));
  engine::GameObject& itemObject = *_roomController->RoomItemObjects.front();
  _player->transform().SetParent(itemObject.transform().parent());
  SetRunnerDisguise(*_player, itemObject);
  if (lineRendererTutorialMode) {
    // The guide line is the tutorial's: later rounds draw none.
    if (!GameManager::Instance().IsTutorialDone())
      lineRendererTutorialMode->SetDestinationForLineRenderer(_roomController->GetTutorialDestination());
    else
      lineRendererTutorialMode->gameObject().SetActive(false);
  }
  _player->AddComponent<TransformToRoomItem>();
  sdk::DebugPro::RedBold(item.name);
  _runnerPlayerController->SetTransformingItem(item);
}

// Counting starts at 1 because object 0 is the player's; skins and names skip their entry 0 as
// well. All three lists therefore need at least NumberOfRunnerBots + 1 entries, or at() throws.
// Smart levels are counted from 0, hence i - 1.
void RunnerGameRoundController::LoadBotRunners() {
  const glm::vec3 base = _player->transform().position() + glm::vec3(0, 0, -2);
  _botRunnerControllers.clear();
  ShuffleBotSkinsAndNames(_runnerSkins, _listNames);
  const engine::ModelLibrary& models = _roomController->models();
  for (int i = 1; i <= NumberOfRunnerBots; ++i) {
    // The bots stand at quarter turns on a circle of radius 2.5 whose centre is 2 units from the
    // player along negative z. With the player at the origin, bots 1 to 3 get (-2.5, 0, -2), (0,
    // 0, -4.5) and (2.5, 0, -2). A fifth bot would land on the first one's spot.
    const float a = glm::radians(-90.f * static_cast<float>(i));
    const glm::vec3 spot{base.x + 2.5f * std::sin(a), 0, base.z + 2.5f * std::cos(a)};
    engine::GameObject& itemObject = *_roomController->RoomItemObjects.at(static_cast<std::size_t>(i));
    const engine::ModelPrefab& skinModel = models.Get(_runnerSkins.at(static_cast<std::size_t>(i))->model);
    engine::GameObject& bot = engine::Instantiate(skinModel, spot, engine::math::Euler(skinModel.root().rotation),
                                                  itemObject.transform().parent());
    bot.transform().SetAsFirstSibling();
    SetRunnerDisguise(bot, itemObject);
    auto& controller = bot.AddComponent<BotController>();
    _botRunnerControllers.emplace_back(controller);
    controller.SmartLevel = gameRoundConfig.BotRunnerSmartLevel(i - 1);
    controller.SetupSkills();
    controller.SetName(_listNames.at(static_cast<std::size_t>(i)));
    RoomItem& disguise = _roomController->GetNextRoomItem();
    bot.AddComponent<TransformToRoomItem>();
    controller.RoomItem = &disguise;
  }
}

// Here the room object itself becomes the runner, with no character model. The objects follow
// those of the player and the bots: with 3 bots, item runner 1 is object 4. They are sent into
// hiding at once, so the start of the run has nothing to do for them.
void RunnerGameRoundController::LoadItemRunners() {
  for (int j = 1; j <= NumberOfRunnerItems; ++j) {
    engine::GameObject& itemObject =
        *_roomController->RoomItemObjects.at(static_cast<std::size_t>(j + NumberOfRunnerBots));
    auto& controller = itemObject.AddComponent<BotController>();
    _botRunnerControllers.emplace_back(controller);
    controller.SmartLevel = gameRoundConfig.ItemRunnerSmartLevel(j);
    controller.SetupSkills();
    controller.RoomItem = &_roomController->GetNextRoomItem();
    controller.TeleportToHide();
  }
}

// The hunter is placed and dressed before being activated.
void RunnerGameRoundController::LoadHunter() {
  _hunterController = _hunter->GetComponent<HunterController>();
  _hunterController->SetRound(*this);
  _hunter->transform().SetPositionAndRotation(CurrentRoom().HunterStartPosition(), CurrentRoom().HunterStartRotation());
  _hunterController->LoadSkinHunter();
  _hunter->SetActive(true);
  _hunterController->SmartLevel = gameRoundConfig.HunterSmartLevel();
  // back() on an empty list is undefined, so without skins the hunter holds nobody. The last skin
  // differs from the bots' when the list has more than NumberOfRunnerBots + 1 entries: with 5
  // skins and 3 bots, the bots wear 1 to 3 and the hunter holds 4.
  if (_runnerSkins.empty()) return;
  engine::GameObject& caught = engine::Instantiate(_roomController->models().Get(_runnerSkins.back()->model));
  _hunterController->OnHoldItem(caught);
}

void RunnerGameRoundController::OnWaiting() {
  GameManager& manager = GameManager::Instance();
  // The interstitial is tried only while the backup flag is on, and the counter rises only if the
  // call reports success.
  if (manager.IsBackUpInterShow() && ShowRoundInterstitial(sdk::AnalyticParamKey::RUNNER_MODE_INTER_BACKUP))
    manager.IncreaseInterBackupShowTime();
  if (auto* scene = manager.GameRoundRunnerUIScene()) scene->ShowGamePanel();
  if (!manager.IsTutorialDone()) {
    sdk::DebugPro::Aqua("SHOW TUTORIAL!");
    sdk::DebugPro::RedBold("Is tutorial done: False");
    if (auto* scene = manager.GameRoundRunnerUIScene()) scene->ShowTutorialPanel();
  }
}

void RunnerGameRoundController::OnStartRun() {
  // Only the leading entries are bots; the item runners behind them are already hidden. The size
  // check guards against a count larger than the list, and empty references are skipped.
  for (int i = 0; i < NumberOfRunnerBots && i < static_cast<int>(_botRunnerControllers.size()); ++i)
    if (auto& bot = _botRunnerControllers[static_cast<std::size_t>(i)]) bot->RunToHide();
  _hunterController->DeactiveFirstHoldItem();
}

// Ends the free movement: bots are teleported, the player is frozen and turned into the item, and
// the place reached is rated before the hunter is brought in.
void RunnerGameRoundController::OnStartHideAndSeek() {
  sdk::DebugPro::Lime("Start hide and seek!");
  for (int i = 0; i < NumberOfRunnerBots && i < static_cast<int>(_botRunnerControllers.size()); ++i)
    if (auto& bot = _botRunnerControllers[static_cast<std::size_t>(i)]) bot->TeleportWhenTimeUp();
  // Input goes first and velocity second, otherwise the body would keep sliding with its last
  // speed after the joystick is cut off.
  if (auto* move = _player->GetComponent<MoveSkillBehavior>()) move->UnSubscribeInput();
  if (auto* body = _player->GetComponent<engine::Rigidbody>()) body->SetVelocity(glm::vec3(0));
  if (auto* transformation = _player->GetComponent<TransformToRoomItem>()) transformation->TransformToItem();
  // Stays 0 when the player stands in no area.
  int matchValue = 0;
  if (const AreaObject* area = _roomController->GetAreaGameObjectIn(*_player))
    matchValue = _roomController->GetMatchValue(*_runnerPlayerController->RoomItem, *area->area);
  _runnerPlayerController->SetMatchValue(matchValue);
  sdk::DebugPro::Red(std::to_string(matchValue) + " === ");
  _runnerPlayerController->SetActiveArrow(true);
  _runnerPlayerController->SetActiveNameCanvas(false);
  StartRoutine(BringHunterIn());
  _roomController->TurnOnOutlineRoomItemObjects(true);
}

engine::Routine RunnerGameRoundController::BringHunterIn() {
  _mainCameraController->EnableLookatHunter(_roomController->CameraLookHunterPosition());
  // The camera looks towards the hunter for 2 seconds before the door opens and the hunt begins.
  co_await engine::WaitForSeconds(2);
  OpenTheDoor();
  _hunterController->SetUpSkill();
  _hunterController->Hunt();
}

// Both outcomes advance the round index on entry, without waiting for the closing sequence. The
// sequence's HandleEndGame reads IsWinGame again about 4 seconds later, so the flag must not
// change in between.
void RunnerGameRoundController::OnEndRound() {
  GameManager& manager = GameManager::Instance();
  _runnerPlayerController->SetActiveArrow(false);
  _runnerPlayerController->SetActiveNameCanvas(true);
  if (_joyStickCanvas) _joyStickCanvas->SetActive(false);
  if (!manager.IsTutorialDone())
    if (auto* scene = manager.GameRoundRunnerUIScene()) scene->HideTutorialPanel();
  if (IsWinGame) {
    PopupMessage().Invoke(true);
    _hunter->SetActive(false);
    _runnerPlayerController->PlayWinAnimation();
    // The identity rotation drops whatever heading the run left on the model.
    RunnerModel(*_player).transform().SetRotation(glm::quat(1, 0, 0, 0));
    _player->transform().SetPosition(CurrentRoom().RunnerPlayerWinPosition());
    _mainCameraController->ZoomToRunnerPlayer();
    StartRoutine(WinSequence());
  } else {
    PopupMessage().Invoke(false);
    StartRoutine(LoseSequence());
  }
  _roomController->TurnOnOutlineRoomItemObjects(false);
  AdvanceRoundIndex(manager.Wallet().RunnerRoundIndexAccount(), *manager.Resources().RunnerRoundSetting,
                    RoundMode::Runner);
  manager.CompleteTransformRunnerTutorial();
}

engine::Routine RunnerGameRoundController::WinSequence() {
  // 2.2 and 1.8 seconds add up to the same 4 seconds that a lost round waits.
  co_await engine::WaitForSeconds(2.2);
  PlaySound(Constants::RUNNER_WIN_SOUND);
  co_await engine::WaitForSeconds(1.8);
  HandleEndGame();
}

engine::Routine RunnerGameRoundController::LoseSequence() {
  PlaySound(Constants::HUNTER_WIN_SOUND);
  co_await engine::WaitForSeconds(4);
  HandleEndGame();
}

void RunnerGameRoundController::HandleEndGame() {
  GameManager& manager = GameManager::Instance();
  if (_joyStickCanvas) _joyStickCanvas->SetActive(false);
  if (IsWinGame)
    FinishWonRound(Rewards(), sdk::AnalyticParamKey::RUNNER_WIN_PLACEMENT);
  else
    FinishLostRound(sdk::AnalyticParamKey::RUNNER_LOSE_PLACEMENT);
  sdk::DebugPro::Aqua(std::to_string(manager.currentRoomIndex()));
  if (auto* scene = manager.GameRoundRunnerUIScene()) scene->HideGamePanel();
}

void RunnerGameRoundController::FireRunStateWhenFirstInput() {
  // Calls after the first move do nothing, since the state has moved on.
  if (IsInState(S::WaitingStart)) Fire(T::StartRun);
}

void RunnerGameRoundController::EnableFollowCamera() { _mainCameraController->EnableFollowCamera(); }

void RunnerGameRoundController::FollowHunter() { _mainCameraController->FollowHunter(_hunter->transform()); }

void RunnerGameRoundController::TurnDoor(float degrees) {
  engine::GameObject* door = engine::GameObject::FindWithTag("Door");
  if (!door) return;
  engine::Transform& hinge = door->transform();
  // The turn is relative to the present angle, so opening by 160 and closing by -160 cancel out
  // only if the first 0.2 second turn has finished. FastBeyond360 turns through the full given
  // angle instead of taking the shorter way.
  const glm::vec3 from = hinge.localEulerAngles();
  engine::DOLocalRotate(hinge, from + glm::vec3(0, degrees, 0), 0.2f, engine::RotateMode::FastBeyond360);
  PlaySound(Constants::DOOR_SOUND);
}

void RunnerGameRoundController::OpenTheDoor() { TurnDoor(160); }
void RunnerGameRoundController::CloseTheDoor() { TurnDoor(-160); }

void RunnerGameRoundController::SetNameWasFound(const std::string& name, bool isRunnerPlayer) {
  // The panel is held as a plain behaviour; one that isn't an IRunnerHud is ignored.
  if (auto* hud = dynamic_cast<IRunnerHud*>(_gameRoundPanel.get())) hud->SetRunnerFound(name, isRunnerPlayer);
}

// Lists bots and item runners alike, leaving out empty references, with the player last. The
// player's controller is used unchecked, so LoadPlayer must have run.
std::vector<HuntCandidate> RunnerGameRoundController::HuntCandidates() const {
  std::vector<HuntCandidate> candidates;
  for (const auto& bot : _botRunnerControllers)
    if (bot) candidates.push_back({engine::Ref<engine::GameObject>(bot->gameObject()), bot->MatchValue});
  candidates.push_back({_player, _runnerPlayerController->MatchValue});
  return candidates;
}

void RunnerGameRoundController::LoadSpecialItemForPlayer() {
  Room& room = _roomController->CurrentRoom();
  RoomItem* special = room.SpecialItem();
  if (!special) return;
  engine::GameObject& item = engine::Instantiate(_roomController->models().Get(special->model), &_player->transform());
  item.SetName(special->name);
  SetRunnerDisguise(*_player, item);
  _roomController->AddOutlineForRoomItemObject(item);
  if (auto* transformation = _player->GetComponent<TransformToRoomItem>()) transformation->LoadTransformItemModel();
  // Slot 0 must keep naming the player's object, so the special item takes it over.
  _roomController->RoomItemObjects.front() = item;
  _runnerPlayerController->SetTransformingItem(*special);
}

}  // namespace game
