/*
 * Runs a colour round as a state machine whose entry actions start routines, and whose routines
 * wait and then fire the next trigger. Activation loads layout, player, bots and hunter, then the
 * camera tour leads to a wait for the first input. From there green and yellow run on timers,
 * while red lasts until the hunter reports back through HandleHunterEndHunt. OnWin and OnLose both
 * lead to the End state, where OnEndRound stops all pending routines before it starts the closing
 * sequence. ColorTransformBehaviors is the shared list of runners still in play.
 */
#include "game/colormode/ColorRunnerGameRoundController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Rigidbody.h"
#include "game/colormode/ColorBotController.h"
#include "game/colormode/ColorHunterController.h"
#include "game/colormode/ColorRunnerController.h"
#include "game/colormode/ColorRunnerGameRoundPanel.h"
#include "game/colormode/ColorRunnerSkillSystem.h"
#include "game/colormode/ColorRunnerTutorialPanel.h"
#include "game/manager/GameManager.h"
#include "game/round/BotRoster.h"
#include "game/round/RoundOutcome.h"
#include "game/roundsettings/RoundIndex.h"
#include "sdk/analytics/AnalyticParamKey.h"
#include "sdk/logger/DebugPro.h"
#include "services/constants/Constants.h"

namespace game {

using services::Constants;
using S = ColorRunnerRoundState;
using T = ColorRunnerRoundTrigger;

namespace {

GameRoundColorRunnerUIScene* UIScene() { return GameManager::Instance().GameRoundColorRunnerUIScene(); }

}  // namespace

int ColorRunnerGameRoundController::RoundIndex() const {
  return static_cast<int>(GameManager::Instance().Wallet().ColorRunnerRoundIndexAccount().Amount.Value());
}

bool ColorRunnerGameRoundController::TutorialDone() const {
  return GameManager::Instance().IsTutorialRunnerColorDone();
}

void ColorRunnerGameRoundController::Start() {
  StartRewards(RewardMode::ColorRunner, GameManager::Instance().Wallet().ColorWinPointAccount(), *_roomController);
  // Cleared before activation, because activation runs InitRound, which fills the list again with
  // the player first.
  ColorTransformBehaviors.clear();
  BuildStateMachine();
  StateMachine().Activate();
}

void ColorRunnerGameRoundController::BuildStateMachine() {
  RoundStateMachine& machine = _stateMachine.Build();
  // The machine begins in this state, so no transition ever enters it; the loading therefore hangs
  // on activation instead of on entry.
  machine.Configure(S::InitRound)
      .OnActivate([this] { InitRound(); })
      .Permit(T::WatchOverviewMap, S::OverviewMap)
      .Permit(T::End, S::End);
  machine.Configure(S::OverviewMap).OnEntry([this] { OnOverview(); }).Permit(T::WaitStart, S::WaitingStart);
  machine.Configure(S::WaitingStart)
      .OnEntry([this] { OnWaiting(); })
      .Permit(T::StartRun, S::Playing)
      .Permit(T::End, S::End);
  // Entering Playing leads straight on to GreenLight. The three lights are its substates, so End
  // is permitted in each of them through this one line, and IsInState(Playing) holds during any
  // light.
  machine.Configure(S::Playing).InitialTransition(S::GreenLight).Permit(T::End, S::End);
  // A hunt that finishes while the light is already green still fires TurnOnGreenLight; ignoring
  // it keeps the running green phase from being entered a second time.
  machine.Configure(S::GreenLight)
      .SubstateOf(S::Playing)
      .OnEntry([this] { OnGreenLight(); })
      .Permit(T::TurnOnYellowLight, S::YellowLight)
      .Ignore(T::TurnOnGreenLight);
  machine.Configure(S::YellowLight)
      .SubstateOf(S::Playing)
      .OnEntry([this] { OnYellowLight(); })
      .Permit(T::TurnOnRedLight, S::RedLight);
  machine.Configure(S::RedLight)
      .SubstateOf(S::Playing)
      .OnEntry([this] { OnRedLight(); })
      .Permit(T::TurnOnGreenLight, S::GreenLight);
  // A second End or a late green trigger is swallowed here, so OnEndRound runs once per round.
  machine.Configure(S::End).OnEntry([this] { OnEndRound(); }).Ignore(T::End).Ignore(T::TurnOnGreenLight);
}

// The order matters: the config gives the bot count and smart levels, the layout gives the win and
// start positions, and the player must stand in place before LoadBots arranges the bots around it.
void ColorRunnerGameRoundController::InitRound() {
  GameManager& manager = GameManager::Instance();
  engine::Log::Info("ROUND INDEX: " + std::to_string(RoundIndex()));
  gameRoundConfig = manager.Resources().ColorRunnerRoundSetting->GetRoundConfigData(RoundIndex());
  gameRoundConfig.Load();
  NumberOfRunnerBots = gameRoundConfig.numberOfBotRunners;
  engine::Log::Info("NUMBERR OF BOT : " + std::to_string(NumberOfRunnerBots));
  _colorLayoutController->Load();
  _roomController->LoadRoomColorMode();
  _mainCameraController->InitRunnerStartCamera();
  if (_winArea) _winArea->transform().SetPosition(_colorLayoutController->GetColorLayoutData().winPosition);
  LoadPlayer();
  _colorLayoutController->ShowFieldBy(_colorLayoutController->GetRunnerPlayerColor());
  LoadBots();
  LoadHunter();
  if (_gameRoundPanel) _gameRoundPanel->TurnOnColorLight(Constants::RED_LIGHT_INDEX);
  // Comes last, since it enters the overview, whose routine already uses the hunter controller set
  // by LoadHunter.
  Fire(T::WatchOverviewMap);
}

void ColorRunnerGameRoundController::LoadPlayer() {
  _player->transform().SetPosition(_colorLayoutController->GetColorLayoutData().startPosition);
  _runnerPlayerController = _player->GetComponent<ColorRunnerController>();
  _runnerPlayerController->LoadSkinPlayer();
  auto* skills = _player->GetComponent<ColorRunnerSkillSystem>();
  skills->SetUpColorTransformSkill();
  // Added before any bot, which keeps the player's behaviour at the front of the list.
  ColorTransformBehaviors.emplace_back(*_player->GetComponent<ColorTransformBehavior>());
}

void ColorRunnerGameRoundController::LoadBots() {
  sdk::DebugPro::AquaItalic("ROUND " + std::to_string(RoundIndex()));
  ShuffleBotSkinsAndNames(_runnerSkins, _listNames);
  _colorBotRunnerControllers.clear();
  // Without skins there are no bots. The return also protects skinModel, which takes the index
  // modulo the number of skins.
  if (_runnerSkins.empty()) return;
  const engine::ModelLibrary& models = _roomController->models();
  auto skinModel = [&](int k) -> const engine::ModelPrefab& {
    // Skins repeat when there are more bots than skins: with 3 skins, bot 3 wears skin 0 again.
    return models.Get(_runnerSkins[static_cast<std::size_t>(k) % _runnerSkins.size()]->model);
  };
  // The tutorial has a single bot whatever the config says, placed at its marker, or at the origin
  // if the scene has none.
  if (!TutorialDone()) {
    const engine::ModelPrefab& model = skinModel(0);
    engine::GameObject& bot =
        engine::Instantiate(model, _botTutorialPosition ? _botTutorialPosition->position() : glm::vec3(0),
                            engine::math::Euler(model.root().rotation));
    SetUpBot(bot, 0);
    // SetUpBot has just appended this bot's controller, so back() is the tutorial bot; it loses
    // the route its setup may have given it.
    _colorBotRunnerControllers.back()->botRoute.reset();
    return;
  }
  const glm::vec3 p = _player->transform().position();
  for (int k = 0; k < NumberOfRunnerBots; ++k) {
    // Bots stand on a circle of radius 2.5 centred 2 units behind the player on z, a quarter turn
    // apart. Bot 0 (-90 degrees) gets x - 2.5, z - 2; bot 1 (-180) gets x, z - 4.5; bot 2 (-270)
    // gets x + 2.5, z - 2. After four bots the angles repeat.
    const float a = glm::radians(-90.f * static_cast<float>(k + 1));
    const engine::ModelPrefab& model = skinModel(k);
    engine::GameObject& bot = engine::Instantiate(model, {p.x + 2.5f * std::sin(a), p.y, p.z - 2 + 2.5f * std::cos(a)},
                                                  engine::math::Euler(model.root().rotation));
    bot.transform().SetAsFirstSibling();
    SetUpBot(bot, k);
  }
}

// Shared by the tutorial bot and the normal ones. It enters the bot in two lists: the controllers,
// and the colour behaviours of runners in play. Names repeat by index like the skins, and an empty
// name list leaves the name unset.
void ColorRunnerGameRoundController::SetUpBot(engine::GameObject& bot, int index) {
  auto& controller = bot.AddComponent<ColorBotController>();
  controller.SmartLevel = gameRoundConfig.BotRunnerSmartLevel(index);
  sdk::DebugPro::RedBold(": Bot " + std::to_string(index) + " -------- " +
                         std::to_string(static_cast<int>(controller.SmartLevel)));
  controller.SetupSkillsColorMode(index);
  if (!_listNames.empty()) controller.SetName(_listNames[static_cast<std::size_t>(index) % _listNames.size()]);
  _colorBotRunnerControllers.emplace_back(controller);
  ColorTransformBehaviors.emplace_back(*controller.ColorTransform());
}

void ColorRunnerGameRoundController::LoadHunter() {
  _hunterController = _hunter->GetComponent<ColorHunterController>();
  _hunter->SetActive(true);
  _hunterController->LoadSkinHunter();
  _hunterController->SetUpHunterTransform();
}

void ColorRunnerGameRoundController::OnOverview() {
  _mainCameraController->TurnOnOverviewColorModeCamera(
      _colorLayoutController->GetColorLayoutData().overviewCameraPosition);
  StartRoutine(OverviewRoutine());
}

// The tour takes 7.2 s: the hunter turns at 1 s, the camera follows the player from 2 s and looks
// at the door from 4.2 s. PrepareRoutine adds 2 s more, so the wait for the first move begins
// after about 9.2 s, apart from any time an interstitial takes.
engine::Routine ColorRunnerGameRoundController::OverviewRoutine() {
  co_await engine::WaitForSeconds(1);
  _hunterController->RotateBack();
  co_await engine::WaitForSeconds(1);
  _mainCameraController->EnableFollowCamera();
  co_await engine::WaitForSeconds(2.2);
  _mainCameraController->LookingDoorColorModeCamera();
  co_await engine::WaitForSeconds(3);
  StartRoutine(PrepareRoutine());
}

engine::Routine ColorRunnerGameRoundController::PrepareRoutine() {
  GameManager& manager = GameManager::Instance();
  // The interstitial is tried only when the backup flag is set, and the counter rises only when
  // the call reports success.
  if (manager.IsBackUpInterShow() && ShowRoundInterstitial(sdk::AnalyticParamKey::COLOR_MODE_INTER_BACKUP))
    manager.IncreaseInterBackupShowTime();
  _mainCameraController->TurnOffLookingDoor();
  co_await engine::WaitForSeconds(2);
  // WaitStart is permitted from OverviewMap alone, so the state is checked again after the wait.
  if (IsInState(S::OverviewMap)) Fire(T::WaitStart);
}

void ColorRunnerGameRoundController::OnWaiting() {
  if (_gameRoundPanel) _gameRoundPanel->TurnOnColorLight(Constants::GREEN_LIGHT_INDEX);
  if (TutorialDone()) return;
  if (_tutorialModeObject) _tutorialModeObject->SetActive(true);
  // The guide line leads to the tutorial's item; if the layout has none, the line keeps its old
  // destination.
  if (_lineRendererTutorial)
    if (const ColorRoomItem* item = _colorLayoutController->TutorialItem())
      _lineRendererTutorial->SetDestinationForLineRenderer(item->Element().Position());
  if (auto* scene = UIScene()) scene->ShowTutorialPanel();
}

// Until the tutorial is done or its panel has been shown, green only switches the light on and
// starts no timer. The state then stays green until OnEndTutorial starts GreenLightRoutine.
void ColorRunnerGameRoundController::OnGreenLight() {
  engine::Log::Info("Chuyen ve den GREEN_TIME");
  if (TutorialDone() || (_tutorialPanel && _tutorialPanel->IsShowedTutorial())) {
    StartRoutine(GreenLightRoutine());
  } else if (_gameRoundPanel) {
    _gameRoundPanel->TurnOnColorLight(Constants::GREEN_LIGHT_INDEX);
  }
}

engine::Routine ColorRunnerGameRoundController::GreenLightRoutine() {
  if (_gameRoundPanel) {
    _gameRoundPanel->TurnOnColorLight(Constants::GREEN_LIGHT_INDEX);
    // One bar covers green and yellow together: 5 + 2 = 7 s. It is about 71% full when yellow
    // begins, and YellowLightRoutine only changes the light.
    _gameRoundPanel->ActiveGreenTime(GREEN_TIME + YELLOW_TIME);
  }
  co_await engine::WaitForSeconds(GREEN_TIME);
  // The state may have changed during the wait, and the yellow trigger belongs to GreenLight
  // alone. YellowLightRoutine guards its own trigger the same way.
  if (IsInState(S::GreenLight)) Fire(T::TurnOnYellowLight);
}

void ColorRunnerGameRoundController::OnYellowLight() {
  engine::Log::Info("Chuyen ve den YELLOW_TIME");
  StartRoutine(YellowLightRoutine());
}

engine::Routine ColorRunnerGameRoundController::YellowLightRoutine() {
  if (_gameRoundPanel) _gameRoundPanel->TurnOnColorLight(Constants::YELLOW_LIGHT_INDEX);
  co_await engine::WaitForSeconds(YELLOW_TIME);
  if (IsInState(S::YellowLight)) Fire(T::TurnOnRedLight);
}

void ColorRunnerGameRoundController::OnRedLight() {
  engine::Log::Info("Chuyen ve den RED_TIME");
  if (_gameRoundPanel) {
    _gameRoundPanel->TurnOnColorLight(Constants::RED_LIGHT_INDEX);
    _gameRoundPanel->ActiveRedTime();
  }
  // No timer is started for red. The phase ends when the hunt does, by way of HandleHunterEndHunt
  // and WaitToGreenTime.
  _hunterController->StartHuntCouroutine();
}

void ColorRunnerGameRoundController::HandleHunterEndHunt() {
  if (!IsInState(S::End)) StartRoutine(WaitToGreenTime());
}

engine::Routine ColorRunnerGameRoundController::WaitToGreenTime() {
  engine::Log::Info("Wait to green time!");
  // The state is tested after this second, not before, because the round can move on meanwhile;
  // yellow and the waiting state have no rule for the green trigger.
  co_await engine::WaitForSeconds(1);
  // In the tutorial the hunt runs during the green light, which ignores this.
  if (IsInState(S::RedLight) || IsInState(S::GreenLight)) Fire(T::TurnOnGreenLight);
}

void ColorRunnerGameRoundController::OnEndTutorial() {
  if (IsInState(S::End)) return;  // the player was struck in the tutorial: the round is over
  StopPlayerRunnerRun(false);
  if (_gameRoundPanel) _gameRoundPanel->StartCountDown();
  // Picks up the green phase that OnGreenLight left without a timer. In WaitingStart nothing is
  // started here, as OnGreenLight makes that choice when the state is entered.
  if (IsInState(S::GreenLight)) StartRoutine(GreenLightRoutine());
}

void ColorRunnerGameRoundController::FireRunStateWhenFirstInput() {
  // Called for input in general, but only the first one finds the round waiting; later calls
  // change nothing.
  if (IsInState(S::WaitingStart)) Fire(T::StartRun);
}

void ColorRunnerGameRoundController::OnWin() {
  // The first result stands: once struck, the player cannot win during the second before the round
  // ends.
  if (IsInState(S::End) || _lost) return;
  IsWinGame = true;
  Fire(T::End);
}

void ColorRunnerGameRoundController::OnLose() {
  if (IsInState(S::End) || _lost) return;  // a strike after the win leaves the win standing
  // Set before the wait starts, so another strike within that second does not start a second
  // LoseRoutine.
  _lost = true;
  _player->SetActive(false);
  // Gone from the room: a stick still held moves nothing, and its footsteps stop now, not with the round.
  if (auto* move = _player->GetComponent<MoveSkillBehavior>()) move->UnSubscribeInput();
  StartRoutine(LoseRoutine());
}

engine::Routine ColorRunnerGameRoundController::LoseRoutine() {
  co_await engine::WaitForSeconds(1);
  // IsWinGame starts out true, so it must be cleared before End is fired, since OnEndRound reads
  // it to choose the sequence. Firing is the last step because OnEndRound stops every routine,
  // this one included.
  IsWinGame = false;
  Fire(T::End);
}

void ColorRunnerGameRoundController::RemoveColorBehavior(const ColorTransformBehavior* behavior) {
  // Also drops references that have become null, so the list is tidied of vanished runners on each
  // removal.
  std::erase_if(ColorTransformBehaviors, [behavior](const auto& b) { return !b || b.get() == behavior; });
}

// Takes the bot out of the colour behaviours only; its entry in _colorBotRunnerControllers
// remains.
void ColorRunnerGameRoundController::RemoveBotFromList(engine::GameObject& bot) {
  if (auto* behavior = bot.GetComponent<ColorTransformBehavior>()) RemoveColorBehavior(behavior);
}

void ColorRunnerGameRoundController::OnEndRound() {
  GameManager& manager = GameManager::Instance();
  // Must come before WinRoutine is started, or it would stop that too. It cancels pending light
  // changes and the wait for green.
  StopAllRoutines();
  if (_joyStickCanvas) _joyStickCanvas->SetActive(false);
  // The stick is gone: the runner stops where it is.
  if (auto* move = _player->GetComponent<MoveSkillBehavior>()) move->UnSubscribeInput();
  if (auto* body = _player->GetComponent<engine::Rigidbody>()) body->SetVelocity(glm::vec3(0));
  // Also when the tutorial was completed on the way: its last hint must not stay over the panels.
  if (auto* scene = UIScene()) scene->HideTutorialPanel();
  if (IsWinGame) {
    StartRoutine(WinRoutine());
    // Only a win completes the tutorial; a loss leaves the flag as it was.
    if (!TutorialDone()) manager.CompleteColorRunnerTutorial();
  } else {
    FinishLostRound(sdk::AnalyticParamKey::RUNNER_COLOR_LOSE_PLACEMENT);
  }
  if (auto* scene = UIScene()) scene->HideGamePanel();
  // Reached after a loss as well as a win. A won round is finished 3 s later in WinRoutine, so
  // RoundIndex() may by then give the next round.
  AdvanceRoundIndex(manager.Wallet().ColorRunnerRoundIndexAccount(), *manager.Resources().ColorRunnerRoundSetting,
                    RoundMode::ColorRunner);
}

engine::Routine ColorRunnerGameRoundController::WinRoutine() {
  co_await engine::WaitForSeconds(1);
  _runnerPlayerController->PlayWinAnimation();
  if (auto* move = _runnerPlayerController->MoveSkill()) move->canMove = false;
  co_await engine::WaitForSeconds(2);
  FinishWonRound(Rewards(), sdk::AnalyticParamKey::RUNNER_COLOR_WIN_PLACEMENT);
}

// The flag is the reverse of canMove: true holds the player, false releases it. A missing player
// or move skill is tolerated.
void ColorRunnerGameRoundController::StopPlayerRunnerRun(bool isStopped) {
  if (auto* move = _player ? _player->GetComponent<MoveSkillBehavior>() : nullptr) move->canMove = !isStopped;
}

// The camera calls come from buttons too, which may let go while the scene unloads.
void ColorRunnerGameRoundController::LookatHunter() {
  if (_mainCameraController && _roomController)
    _mainCameraController->EnableLookatHunter(_roomController->CameraLookHunterPosition());
}

void ColorRunnerGameRoundController::EnableFollowCamera() {
  if (_mainCameraController) _mainCameraController->EnableFollowCamera();
}

void ColorRunnerGameRoundController::OnStopFollowRunner() {
  if (_mainCameraController) _mainCameraController->RemoveFollowRunnerPlayer();
}

}  // namespace game
