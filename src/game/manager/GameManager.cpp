/*
 * Drives the game from the first lobby through its rounds: it sets up the state machine, loads
 * round scenes and hands out the resources and inventories other code asks for. OnAwake has to run
 * first, since it creates the round-loading trigger and the wallet; OnStart then activates the
 * machine and fires the trigger for the lobby. Firing the round-loading trigger starts
 * LoadGameRound, which changes the state, waits for the scene and builds its UI scene. The current
 * and previous states decide which inventory and which loaded round the accessors return.
 * Inventories are built on first use and then kept.
 */
#include "game/manager/GameManager.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/roundinterfaces/IGameRoundController.h"
#include "sdk/ads/AdManager.h"
#include "sdk/analytics/AnalyticsService.h"
#include "sdk/logger/DebugPro.h"
#include "services/audio/AudioManager.h"
#include "services/constants/Constants.h"

namespace game {

using sdk::GameState;
using sdk::GameTrigger;
using services::Constants;

GameManager& GameManager::Instance() {
  auto* manager = dynamic_cast<GameManager*>(&AbstractGameManager::Instance());
  if (!manager) throw std::logic_error("the registered game manager is not the game's GameManager");
  return *manager;
}

// The cast gives nullptr both when no manager is registered and when the registered one is of
// another type, so callers have to check the result.
GameManager* GameManager::Existing() { return dynamic_cast<GameManager*>(AbstractGameManager::Peek()); }

void GameManager::OnAwake() {
  AbstractGameManager::OnAwake();
  GameStateMachine& machine = StateMachine();
  // Has to exist before the Configure calls below, which dereference it.
  m_loadGameRoundTrigger = std::make_unique<GameStateMachine::TriggerWithParameters<std::string>>(
      machine.SetTriggerParameters<std::string>(GameTrigger::LoadGameRound));
  // Runs as an internal transition, so the state is not left when the trigger fires; the state
  // changes later, through the trigger LoadGameRound itself fires.
  auto loadRound = [this](const std::string& name) { StartRoutine(LoadGameRound(name)); };
  machine.Configure(GameState::LobbyHome)
      .Permit(GameTrigger::Play, GameState::Playing)
      .Permit(GameTrigger::PlayRunner, GameState::PlayingRunner)
      .Permit(GameTrigger::PlayHunter, GameState::PlayingHunter)
      .Permit(GameTrigger::PlayColorRunner, GameState::PlayingColorRunner)
      .InternalTransition(*m_loadGameRoundTrigger, loadRound);
  // As a substate of Playing, this state also answers IsInState(Playing), which the fault handler
  // below relies on to recognise a round. The same holds for the two states after it.
  machine.Configure(GameState::PlayingRunner)
      .SubstateOf(GameState::Playing)
      .Permit(GameTrigger::PlayHunter, GameState::PlayingHunter)
      .Permit(GameTrigger::Win, GameState::Won)
      .Permit(GameTrigger::Lose, GameState::Lost)
      .InternalTransition(*m_loadGameRoundTrigger, loadRound);
  machine.Configure(GameState::PlayingColorRunner)
      .SubstateOf(GameState::Playing)
      .Permit(GameTrigger::Win, GameState::Won)
      .Permit(GameTrigger::Lose, GameState::Lost)
      .InternalTransition(*m_loadGameRoundTrigger, loadRound);
  machine.Configure(GameState::PlayingHunter)
      .SubstateOf(GameState::Playing)
      .Permit(GameTrigger::Win, GameState::Won)
      .Permit(GameTrigger::Lose, GameState::Lost);

  SetWallet(std::make_unique<sdk::Wallet>());
  // A round index whose whole part is 0 becomes 1: 0 and 0.5 both turn into 1, while 3 stays as it
  // is. The wallet has to be set before this loop.
  for (sdk::Account* account : {&Wallet().RunnerRoundIndexAccount(), &Wallet().HunterRoundIndexAccount(),
                                &Wallet().ColorRunnerRoundIndexAccount()})
    if (std::trunc(account->Amount.Value()) == 0) account->Amount.SetValue(1);  // kept in memory until saved

  // The first reward without settings ends the loop, so the entries after it are not loaded
  // either.
  for (RoomReward& reward : Resources().roomRewarsSettings->roomRewards) {
    if (!reward.rewardSettings) break;
    reward.LoadPlayerPrefs("");
  }
  _isOverInterBackupTime = false;
  // Faults outside a round are ignored, and so are further ones while a return to the lobby is
  // pending, so a burst of errors starts one routine only. The token is kept because OnDestroy
  // needs it to unsubscribe.
  m_errorToken = engine::Runtime::Current().onError += [this](const std::string&) {
    const bool inRound = StateMachine().IsInState(GameState::Playing) || StateMachine().IsInState(GameState::End);
    if (m_leavingFaultyRound || !inRound) return;
    m_leavingFaultyRound = true;
    StartRoutine(LeaveFaultyRound());
  };
}

// The handler captures this, so it must not outlive the manager. The runtime may already be gone
// at shutdown, hence the check.
void GameManager::OnDestroy() {
  if (engine::Runtime::Exists()) engine::Runtime::Current().onError -= m_errorToken;
}

engine::Routine GameManager::LeaveFaultyRound() {
  co_await engine::NextFrame();  // out of the failing call
  // Cleared before the check below, so the early exit also leaves the handler ready for the next
  // fault.
  m_leavingFaultyRound = false;
  // The state may have changed during the frame waited, for instance if the round was left by
  // other means.
  if (!StateMachine().CanFire(GameTrigger::BackToLobbyHome)) co_return;
  engine::Log::Error("the round stopped on a fault (see the error above); back to the lobby");
  StateMachine().Fire(GameTrigger::BackToLobbyHome);
}

void GameManager::OnStart() {
  // The audio manager configures the machine before it is activated and before the first trigger
  // is fired, and the skills are loaded before the trigger that leads to the lobby.
  services::AudioManager::Instance().ConfigureStateMachine();
  engine::Time::SetTargetFrameRate(60);
  LoadCurrentRoomIndex();
  StateMachine().Activate();
  GameSkillLibrary().LoadSkillDictionary();
  StateMachine().Fire(GameTrigger::InitToLobby);
}

engine::Routine GameManager::OnLobbyHomeScreen() {
  // Skipped when the lobby is already the active scene, so the scene is not loaded a second time.
  if (engine::SceneManager::GetActiveScene().name() != "LobbyScene") engine::SceneManager::LoadScene("LobbyScene");
  // The assignment destroys the previous UI scene object, so a pointer from LobbyHomeUIScene()
  // must not be kept across a return to the lobby.
  _lobbyHomeUIScene = std::make_unique<game::LobbyHomeUIScene>("LobbyHomeUIScene");
  co_await engine::NextFrame();
}

// The name is taken by value because the routine outlives the call that starts it: the coroutine
// keeps its own copy, still valid after the wait. A request made while another load is running is
// dropped.
engine::Routine GameManager::LoadGameRound(std::string gameRound) {
  if (isGameRoundLoading) co_return;
  sdk::AnalyticsService::LogEventLevelStart(currentRoomIndex());
  sdk::DebugPro::Log("SCENE: ==== " + gameRound, sdk::TextColor::silver, sdk::TextStyle::none, 12);
  // Queued: the machine is still handling LoadGameRound, so the state changes
  // once this step has reached its wait below.
  if (gameRound == Constants::RUNNER_GAME_ROUND)
    StateMachine().Fire(GameTrigger::PlayRunner);
  else if (gameRound == Constants::HUNTER_GAME_ROUND)
    StateMachine().Fire(GameTrigger::PlayHunter);
  else
    StateMachine().Fire(GameTrigger::PlayColorRunner);
  const auto load = engine::SceneManager::LoadSceneAsync(gameRound);
  // Set before the wait, so that requests arriving during the load return at the check above.
  isGameRoundLoading = true;
  // `load` keeps the operation alive; the wait holds a plain pointer because
  // GCC 12 can destroy a co_await expression's temporaries twice, which
  // would release an owning capture once too often.
  co_await engine::WaitUntil([operation = load.get()] { return operation->isDone; });
  isGameRoundLoading = false;
  // The UI scene is built only once the round scene has finished loading. A name that matches none
  // of the three builds nothing.
  if (gameRound == Constants::RUNNER_GAME_ROUND)
    _gameRoundRunnerUIScene = std::make_unique<game::GameRoundRunnerUIScene>("GameRoundRunnerUIScene");
  else if (gameRound == Constants::HUNTER_GAME_ROUND)
    _gameRoundHunterUIScene = std::make_unique<game::GameRoundHunterUIScene>("GameRoundHunterUIScene");
  else if (gameRound == Constants::COLOR_RUNNER_GAME_ROUND)
    _gameRoundColorRunnerUIScene = std::make_unique<game::GameRoundColorRunnerUIScene>("GameRoundColorRunnerUIScene");
}

GameResources& GameManager::Resources() {
  auto* resources = GetComponent<GameResources>();
  if (!resources) throw std::logic_error("the game manager's object has no GameResources");
  return *resources;
}

sdk::ISkillLibrary* GameManager::SkillLibrary() { return &GameSkillLibrary(); }

game::SkillLibrary& GameManager::GameSkillLibrary() { return Resources().skillLibrarySettings->library; }

game::RunnerSkinInventory& GameManager::RunnerSkinInventory() {
  // Built on first use, unless SetRunnerSkinInventory has supplied one already. Only pointers to
  // the settings are gathered here, and the stored progress is loaded before anyone sees the
  // inventory.
  if (!_runnerSkinInventory) {
    std::vector<SkinSettings*> settings;
    for (const auto& [key, s] : Resources().RunnerSkinSettings) settings.push_back(s);
    _runnerSkinInventory = std::make_unique<game::RunnerSkinInventory>(settings, Resources().DefaultRunnerSkinSettings);
    _runnerSkinInventory->Load();
    sdk::DebugPro::Red("Runner skin init");
  }
  return *_runnerSkinInventory;
}

game::HunterSkinInventory& GameManager::HunterSkinInventory() {
  if (!_hunterSkinInventory) {
    std::vector<SkinSettings*> settings;
    for (const auto& [key, s] : Resources().HunterSkinSettings) settings.push_back(s);
    _hunterSkinInventory = std::make_unique<game::HunterSkinInventory>(settings, Resources().DefaultHunterSkinSettings);
    _hunterSkinInventory->Load();
  }
  return *_hunterSkinInventory;
}

namespace {

// Both room inventories start from the same room settings and the same default room; only the
// inventory type differs.
template <class Inventory>
std::unique_ptr<Inventory> MakeRoomInventory(GameResources& resources) {
  std::vector<RoomSettings*> settings;
  for (const auto& [key, s] : resources.AllRoomSettings) settings.push_back(s);
  auto inventory = std::make_unique<Inventory>(settings, resources.DefaultRoomSettings);
  inventory->Load();
  return inventory;
}

}  // namespace

game::RoomInventory& GameManager::NormalRoomInventory() {
  if (!_normalRoomInventory) _normalRoomInventory = MakeRoomInventory<game::RoomInventory>(Resources());
  return *_normalRoomInventory;
}

game::ColorRoomInventory& GameManager::ColorRoomInventory() {
  if (!_colorRoomInventory) _colorRoomInventory = MakeRoomInventory<game::ColorRoomInventory>(Resources());
  return *_colorRoomInventory;
}

game::IRoomInventory& GameManager::RoomInventory() {
  // The previous state counts too, so that after a colour round is won (current Won, previous
  // PlayingColorRunner) the result still refers to the colour rooms.
  const bool colour =
      PreviousState.Value() == GameState::PlayingColorRunner || CurrentState.Value() == GameState::PlayingColorRunner;
  if (colour) return ColorRoomInventory();
  return NormalRoomInventory();
}

bool GameManager::IsRoundPlayable(std::string_view gameRound) {
  return gameRound == Constants::RUNNER_GAME_ROUND ||
         (OFFER_HUNTER_MODE && gameRound == Constants::HUNTER_GAME_ROUND) ||
         (OFFER_COLOR_MODE && gameRound == Constants::COLOR_RUNNER_GAME_ROUND);
}

IRoomRound* GameManager::LoadedRound(GameState playingState) {
  // One round scene is loaded at a time, so the search runs once per scene.
  if (!_loadedRoundOwner) {
    const auto found = engine::FindComponents(
        [](const engine::Component& c) { return dynamic_cast<const IRoomRound*>(&c) != nullptr; }, true);
    _loadedRoundOwner = found.empty() ? nullptr : found.front();
    _loadedRound = found.empty() ? nullptr : dynamic_cast<IRoomRound*>(found.front());
  }
  // The owner is tested first because _loadedRound is a plain pointer that is not reset when its
  // object goes.
  return _loadedRoundOwner && _loadedRound->PlayingState() == playingState ? _loadedRound : nullptr;
}

IGameRoundController* GameManager::GameRoundController() {
  // After a hunter round has ended this test no longer applies; the call then asks for
  // PlayingRunner, and LoadedRound refuses a round that plays another mode.
  if (CurrentState.Value() == GameState::PlayingHunter) return nullptr;
  const bool colour =
      PreviousState.Value() == GameState::PlayingColorRunner || CurrentState.Value() == GameState::PlayingColorRunner;
  return dynamic_cast<IGameRoundController*>(
      LoadedRound(colour ? GameState::PlayingColorRunner : GameState::PlayingRunner));
}

IRoomRound* GameManager::RoomRound() {
  const auto playing = [](GameState s) {
    return s == GameState::PlayingRunner || s == GameState::PlayingHunter || s == GameState::PlayingColorRunner;
  };
  // The current state takes precedence, so going straight from a runner to a hunter round yields
  // the hunter's.
  if (playing(CurrentState.Value())) return LoadedRound(CurrentState.Value());
  if (playing(PreviousState.Value())) return LoadedRound(PreviousState.Value());
  return nullptr;
}

// Only a found key is cached. While it is missing each call asks the preferences again, so the
// setters below need not touch the cache. The key's presence counts, not its value.
bool GameManager::HasPreference(bool& cache, const char* key) {
  if (!cache) cache = engine::Prefs::HasKey(key);
  return cache;
}

bool GameManager::IsTutorialDone() { return HasPreference(_isTutorialDone, IsTutorialDonePrefix); }
bool GameManager::IsTutorialRunnerColorDone() {
  return HasPreference(_isTutorialRunnerColorDone, IsTutorialRunnerColorPrefix);
}
bool GameManager::IsColorModeUnlocked() { return HasPreference(_isUnclockColorMode, IsUnlockColorModePrefix); }
void GameManager::CompleteTransformRunnerTutorial() { engine::Prefs::SetInt(IsTutorialDonePrefix, 1); }
void GameManager::CompleteColorRunnerTutorial() { engine::Prefs::SetInt(IsTutorialRunnerColorPrefix, 1); }
void GameManager::UnlockColorMode() { engine::Prefs::SetInt(IsUnlockColorModePrefix, 1); }

bool GameManager::IsOverInterBackupTime() {
  // Stored counts of 0 and 1 give false, 2 gives true. Once true, the answer stays cached until
  // OnAwake resets it.
  if (!_isOverInterBackupTime)
    _isOverInterBackupTime = engine::Prefs::GetInt(Constants::INTER_BACKUP_SHOW_TIME_KEY, 0) > 1;
  return _isOverInterBackupTime;
}

bool GameManager::IsBackUpInterShow() {
  sdk::AdManager* ads = sdk::AdManager::Instance();
  if (!ads) throw std::logic_error("IsBackUpInterShow needs the ad manager");
  return ads->MustShowInterBackup() && !IsOverInterBackupTime();
}

void GameManager::IncreaseInterBackupShowTime() {
  // A missing count reads as 0, so the first call stores 1.
  engine::Prefs::SetInt(Constants::INTER_BACKUP_SHOW_TIME_KEY,
                        engine::Prefs::GetInt(Constants::INTER_BACKUP_SHOW_TIME_KEY, 0) + 1);
}

// Reads the normal inventory even during a colour round, unlike LoadCurrentRoomIndex and
// GetNextRoom, which follow the mode played.
int GameManager::currentRoomIndex() { return RoomIndexOf(NormalRoomInventory()); }

int GameManager::RoomIndexOf(game::IRoomInventory& inventory) {
  const game::Room* activated = inventory.ActivatingItem();
  if (!activated) return 0;
  const int32_t activatedId = activated->Id();
  const auto& rooms = Resources().sortedListRoomsSettings;
  // Rooms are matched by id, and the result is the position in the list, not the key. A result of
  // 0 can mean the first room, no activated room or one missing from the list.
  for (std::size_t i = 0; i < rooms.size(); ++i)
    if (rooms[i].second->room.Id() == activatedId) return static_cast<int>(i);
  return 0;
}

void GameManager::LoadCurrentRoomIndex() {
  const int index = RoomIndexOf(RoomInventory());
  const auto& rooms = Resources().sortedListRoomsSettings;
  // With an empty list the index is 0 and 0 < 0 fails, so no name is read.
  if (index < static_cast<int>(rooms.size()))
    engine::Log::Info("CURRENT ROOM NAME: ======= " + rooms[static_cast<std::size_t>(index)].second->room.name);
  engine::Log::Info("CURRENT ROOM INDEX: ======= " + std::to_string(index));
}

game::Room& GameManager::GetNextRoom() {
  LoadCurrentRoomIndex();
  const auto& rooms = Resources().sortedListRoomsSettings;
  // With three rooms, index 1 leads to 2, and index 2 gives 3, which wraps to 0.
  int next = RoomIndexOf(RoomInventory()) + 1;
  if (next >= static_cast<int>(rooms.size())) next = 0;
  // The position worked out above is looked up as a key, so the keys have to run from 0 without
  // gaps; a missing one ends in the exception below.
  for (const auto& [key, settings] : rooms) {
    if (key != next) continue;
    engine::Log::Info("NEXT ROOM NAME: ======= " + settings->room.name);
    return settings->room;
  }
  throw std::logic_error("the sorted room list has no room under key " + std::to_string(next));
}

bool GameManager::CheckRoomInSortedListIfCurrentRoom(const game::Room& room) {
  for (Room* candidate : RoomInventory().Rooms())
    if (candidate == &room) return candidate->isActivated;
  return false;
}

}  // namespace game
