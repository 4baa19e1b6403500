/*
 * Runs a round in which the player hunts disguised runners, from building the room to paying out
 * the win. A state machine drives it: activation builds the room and the runners, the countdown
 * panel reports readiness, the first input starts the seeking, and the End trigger leads to the
 * rewards. Bots and item runners share the room's list of item objects and end up in one
 * controller list. The remaining methods pass events of the hunt on to panels, which may be
 * absent.
 */
#include "game/hunterround/HunterGameRoundController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/RunnerChildren.h"
#include "game/hunterround/TransformItemController.h"
#include "game/manager/GameManager.h"
#include "game/round/BotRoster.h"
#include "game/round/RoundOutcome.h"
#include "game/roundsettings/RoundIndex.h"
#include "sdk/analytics/AnalyticParamKey.h"
#include "sdk/analytics/AnalyticsService.h"
#include "sdk/logger/DebugPro.h"
#include "services/audio/AudioManager.h"
#include "services/constants/Constants.h"

namespace game {

using services::Constants;
using S = HunterRoundState;
using T = HunterRoundTrigger;

engine::Event<sdk::AbstractItem&>& HunterGameRoundController::StaticUnlockReward() {
  // Class-wide: the win panel subscribes while it is enabled and its handler
  // goes with it.
  static engine::Event<sdk::AbstractItem&> unlockReward;
  // The event is created on the first call, so subscribing does not need a round to exist.
  return unlockReward;
}

// The index lives in the wallet, not in this object, so HandleEndGame changes what this returns
// when it advances that account.
int HunterGameRoundController::RoundIndex() const {
  return static_cast<int>(GameManager::Instance().Wallet().HunterRoundIndexAccount().Amount.Value());
}

sdk::Account& HunterGameRoundController::WinPointAccount() {
  return GameManager::Instance().Wallet().WinpointAccount();
}

void HunterGameRoundController::OnAwake() {
  // Built at creation, so that a panel starting before the round's first
  // frame can already add its actions to the states.
  BuildStateMachine();
}

void HunterGameRoundController::Start() {
  _rewards = std::make_unique<WinpointRewards>(RewardMode::Hunter, WinPointAccount(), *_roomController,
                                               [](sdk::AbstractItem& item) { StaticUnlockReward().Invoke(item); });
  // Activation runs InitRound inside this call, and InitRound fires CountDown at its end, so the
  // round is already counting down when Start returns.
  StateMachine().Activate();
}

void HunterGameRoundController::BuildStateMachine() {
  RoundStateMachine& machine = _stateMachine.Build();
  // InitRound hangs on activation, not on entry, because no transition leads into this state. Each
  // state but End permits one trigger, so the round only moves forward.
  machine.Configure(S::InitRound).OnActivate([this] { InitRound(); }).Permit(T::CountDown, S::CountingDown);
  machine.Configure(S::CountingDown).Permit(T::ReadyToStart, S::ReadyToStart);
  machine.Configure(S::ReadyToStart).OnEntry([this] { OnReadyToStart(); }).Permit(T::Seek, S::Seeking);
  machine.Configure(S::Seeking).OnEntry([] { sdk::DebugPro::Green("StartSeek"); }).Permit(T::End, S::End);
  machine.Configure(S::End).OnEntry([this] { EndRound(); });
}

void HunterGameRoundController::InitRound() {
  GameManager& manager = GameManager::Instance();
  _gameRoundConfig = manager.Resources().HunterRoundSetting->GetRoundConfigData(RoundIndex());
  _gameRoundConfig.Load();
  // The counts are taken after Load and set how many room objects the two runner loaders use.
  NumberOfRunnerBots = _gameRoundConfig.numberOfBotRunners;
  NumberOfRunnerItems = _gameRoundConfig.numberOfItemRunners;

  if (_mainCameraController) _mainCameraController->DisableThroughObject();
  // The room comes first: the start position below and both runner loaders read from it.
  _roomController->LoadRoomTransformMode();
  _roomController->TurnOnColliderForRoomItems();  // what is thrown lands on the others
  _roomController->TurnOnOutlineRoomItemObjects(true);
  _hunterPlayer->transform().SetPosition(_roomController->CurrentRoom().HunterPlayerStartPosition());

  LoadHunterPlayer();
  LoadBotRunners();
  LoadItemRunners();
  // Needs both loaders to have run, since they fill the list of bot controllers.
  _hunterPlayerController->SetBotControllerList();
  // Fired last, because entering CountingDown may start the countdown panel, and by then all
  // runners are in place.
  Fire(T::CountDown);
}

void HunterGameRoundController::LoadHunterPlayer() {
  _hunterPlayerController = _hunterPlayer->GetComponent<HunterPlayerController>();
  if (!_hunterPlayerController)
    throw std::logic_error("HunterGameRoundController: the hunter player has no HunterPlayerController");
  _hunterPlayerController->LoadSkin();
  _hunterPlayerController->LoadAnimator();
  sdk::DebugPro::Green("LoadHunterPlayer");
}

void HunterGameRoundController::LoadBotRunners() {
  _botRunnerControllers.clear();
  // Shuffling once and then reading by index gives each bot its own entry in both lists. The at()
  // calls throw if there are more bots than skins, names or room objects.
  ShuffleBotSkinsAndNames(_runnerSkins, _listNames);
  const engine::ModelLibrary& models = _roomController->models();
  for (int k = 0; k < NumberOfRunnerBots; ++k) {
    const auto i = static_cast<std::size_t>(k);
    engine::GameObject& itemObject = *_roomController->RoomItemObjects.at(i);
    const engine::ModelPrefab& skinModel = models.Get(_runnerSkins.at(i)->model);
    engine::GameObject& bot = engine::Instantiate(
        skinModel, glm::vec3(0), engine::math::Euler(skinModel.root().rotation), itemObject.transform().parent());
    bot.transform().SetAsFirstSibling();
    // The bot is created under the item's parent and takes this item object as its disguise, so
    // room object i belongs to bot i.
    SetRunnerDisguise(bot, itemObject);
    auto& controller = bot.AddComponent<BotController>();
    _botRunnerControllers.emplace_back(controller);
    // Set before SetupSkills, so the level is in place when the skills are set up.
    controller.SmartLevel = BotRunnerSmartLevel(_gameRoundConfig, k);
    controller.SetupSkills();
    controller.SetName(_listNames.at(i));
    RoomItem& disguise = _roomController->GetNextRoomItem();
    bot.AddComponent<TransformItemController>();
    controller.RoomItem = &disguise;
    controller.TurnOffDisplayName();
    controller.TeleportToHide();
  }
}

void HunterGameRoundController::LoadItemRunners() {
  const int itemCount = static_cast<int>(_roomController->RoomItemObjects.size());
  for (int k = 0; k < NumberOfRunnerItems; ++k) {
    // Item runners take the objects after those used by the bots: with 3 bots and 5 item runners,
    // k from 0 to 4 gives objects 3 to 7. A room with fewer than 8 objects makes at() throw.
    engine::GameObject& itemObject =
        *_roomController->RoomItemObjects.at(static_cast<std::size_t>(k + NumberOfRunnerBots));
    itemObject.AddComponent<engine::Rigidbody>();
    // Here the controller sits on the item object itself; no character model is created and no
    // name is set, unlike for a bot.
    auto& controller = itemObject.AddComponent<BotController>();
    _botRunnerControllers.emplace_back(controller);
    controller.SmartLevel = ItemRunnerSmartLevel(_gameRoundConfig, k, itemCount);
    controller.SetupSkills();
    controller.RoomItem = &_roomController->GetNextRoomItem();
    controller.TeleportToHide();
  }
}

SmartLevel HunterGameRoundController::ItemRunnerSmartLevel(const DataRoundConfig& config, int k,
                                                           int instantiatedItems) {
  return k + 1 == instantiatedItems ? ToSmartLevel(config.difficultyType) : config.ItemRunnerSmartLevel(k);
}

void HunterGameRoundController::FireSeekWhenFirstInput() {
  // Input can come at any time, but Seek is permitted only in ReadyToStart; the test drops input
  // during the countdown and after the first one.
  if (IsInState(S::ReadyToStart)) Fire(T::Seek);
}

void HunterGameRoundController::OnReadyToStart() {
  if (_hunterGameRoundPanel) _hunterGameRoundPanel->gameObject().SetActive(true);
}

void HunterGameRoundController::EndRound() {
  HandleEndGame();
  GameManager::Instance().CompleteTransformRunnerTutorial();
}

void HunterGameRoundController::HandleEndGame() {
  GameManager& manager = GameManager::Instance();
  if (_joystickCanvas) _joystickCanvas->SetActive(false);
  if (auto* audio = services::AudioManager::Peek()) audio->PlaySound(Constants::ROUND_WIN_SOUND);
  if (auto* scene = manager.GameRoundHunterUIScene()) scene->HideGamePanel();
  // The points are added before the index advances, so the reward step still sees the finished
  // round's index.
  AddWinpoint();
  AdvanceRoundIndex(manager.Wallet().HunterRoundIndexAccount(), *manager.Resources().HunterRoundSetting,
                    RoundMode::Hunter);
  // This is the game's own state machine, separate from the round's, which has already entered
  // End.
  manager.StateMachine().Fire(sdk::GameTrigger::Win);
  ShowRoundInterstitial(sdk::AnalyticParamKey::HUNTER_WIN_PLACEMENT);
  sdk::AnalyticsService::LogEventLevelWin(manager.currentRoomIndex());
}

void HunterGameRoundController::HandleFindOneRunner() {
  if (_hunterGameRoundPanel) _hunterGameRoundPanel->ShowFindOneText();
}

void HunterGameRoundController::UpdateTargetImageBar() {
  if (_hunterGameRoundPanel) _hunterGameRoundPanel->UpdateTargetBar();
}

void HunterGameRoundController::HandleUnmaskWrongItems() {
  // Wrong finds are counted even when there is no panel to show the lost coins.
  ++NumberFindWrongItem;
  if (_hunterGameRoundPanel) _hunterGameRoundPanel->OnSubtractCoins();
}

// Changes only the display; the round's state moves to End through the End trigger, not here.
void HunterGameRoundController::HandleRoundOver() {
  if (!_hunterGameRoundPanel) return;
  _hunterGameRoundPanel->HideTargetBar();
  _hunterGameRoundPanel->ShowRoundOverText();
}

void HunterGameRoundController::HideFindRunnersText() {
  if (_hunterTutorialPanel) _hunterTutorialPanel->HideFindRunnerText();
}

}  // namespace game
