#pragma once
// GameManager: the root object of the running game. It adds to the toolkit's
// manager the round-loading trigger and the round states, the inventories,
// the skill library, the tutorial and unlock flags, the room play order, the
// backup-interstitial count and the UI scene of the current screen set.
//
// It lives on "LobbyScene"'s manager object (with its GameResources) and is
// kept across scenes; the copy each lobby reload creates removes itself.
#include <memory>
#include <string>
#include <string_view>

#include "game/inventory/RoomInventory.h"
#include "game/inventory/SkinInventory.h"
#include "game/manager/GameResources.h"
#include "game/ui/UIScenes.h"
#include "sdk/game/AbstractGameManager.h"

namespace game {

class IGameRoundController;
class IRoomRound;

class GameManager : public sdk::AbstractGameManager {
  ENGINE_COMPONENT(game::GameManager)

  // The registered manager, which must be a GameManager.
  static GameManager& Instance();
  // The registered manager if there is one, without creating or searching.
  static GameManager* Existing();

  // One switch per mode that is not always offered: while a mode's switch is
  // off, every button and offer that leads into its rounds stays hidden.
  static constexpr bool OFFER_HUNTER_MODE = true;
  static constexpr bool OFFER_COLOR_MODE = true;
  // The round scenes a round can be loaded from: "Game" always, "HunterGame"
  // and "ColorRunnerGame" while their mode is offered.
  static bool IsRoundPlayable(std::string_view gameRound);

  static constexpr const char* IsTutorialDonePrefix = "IsTutorialDone";
  static constexpr const char* IsTutorialRunnerColorPrefix = "IsTutorialColorDone";
  static constexpr const char* IsUnlockColorModePrefix = "IsUnclockColorMode";

  // The activated room's place in the room order, read afresh each time: the
  // index every level event and ad placement carries follows the room however
  // it changed (change map, an unlock, a restart).
  int currentRoomIndex();
  bool isFirstSelectHunterButton = true;
  bool isGameRoundLoading = false;

  // LoadGameRound with the round scene's name ("Game", "HunterGame", "ColorRunnerGame").
  GameStateMachine::TriggerWithParameters<std::string>& LoadGameRoundTrigger() { return *m_loadGameRoundTrigger; }

  game::GameResources& Resources();
  sdk::ISkillLibrary* SkillLibrary() override;
  game::SkillLibrary& GameSkillLibrary();

  game::RunnerSkinInventory& RunnerSkinInventory();
  game::HunterSkinInventory& HunterSkinInventory();
  game::RoomInventory& NormalRoomInventory();
  game::ColorRoomInventory& ColorRoomInventory();
  void SetRunnerSkinInventory(std::unique_ptr<game::RunnerSkinInventory> inventory) {
    _runnerSkinInventory = std::move(inventory);
  }
  void SetHunterSkinInventory(std::unique_ptr<game::HunterSkinInventory> inventory) {
    _hunterSkinInventory = std::move(inventory);
  }
  // The colour inventory while a colour round is current or was the last state.
  game::IRoomInventory& RoomInventory();
  // Inventories that exist already (nullptr before first use), for observers.
  game::RoomInventory* LoadedNormalRoomInventory() const { return _normalRoomInventory.get(); }
  game::ColorRoomInventory* LoadedColorRoomInventory() const { return _colorRoomInventory.get(); }
  game::RunnerSkinInventory* LoadedRunnerSkinInventory() const { return _runnerSkinInventory.get(); }
  game::HunterSkinInventory* LoadedHunterSkinInventory() const { return _hunterSkinInventory.get(); }

  bool IsTutorialDone();
  bool IsTutorialRunnerColorDone();
  bool IsColorModeUnlocked();
  void CompleteTransformRunnerTutorial();
  void CompleteColorRunnerTutorial();
  void UnlockColorMode();
  bool IsOverInterBackupTime();
  bool IsBackUpInterShow();
  void IncreaseInterBackupShowTime();

  // Logs the name and index of the activated room of the mode played (the
  // colour rounds have their own).
  void LoadCurrentRoomIndex();
  // The room after the mode's activated room in the room order, wrapping.
  game::Room& GetNextRoom();
  bool CheckRoomInSortedListIfCurrentRoom(const game::Room& room);

  // The runner-type round in play, chosen by the game state: the colour runner
  // round's while a colour round is current or was the last state, else the
  // runner round's. Nothing in hunter mode (the hunter round is no
  // runner-type round) nor while that round's scene is not loaded; it never
  // creates one.
  IGameRoundController* GameRoundController();
  // The round whose room controller the bots hide in: that of the mode
  // played (the current state's, or the last state's after a round ended);
  // nullptr outside the rounds or while the mode's scene is not loaded.
  IRoomRound* RoomRound();

  game::LobbyHomeUIScene* LobbyHomeUIScene() const { return _lobbyHomeUIScene.get(); }
  game::GameRoundRunnerUIScene* GameRoundRunnerUIScene() const { return _gameRoundRunnerUIScene.get(); }
  game::GameRoundHunterUIScene* GameRoundHunterUIScene() const { return _gameRoundHunterUIScene.get(); }
  game::GameRoundColorRunnerUIScene* GameRoundColorRunnerUIScene() const { return _gameRoundColorRunnerUIScene.get(); }

  void OnAwake() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnGameInit() override {}
  engine::Routine LoadGameRound(std::string gameRound) override;
  engine::Routine OnLobbyHomeScreen() override;

 private:
  // The place of the inventory's activated room in the room order (0 when it has none there).
  int RoomIndexOf(game::IRoomInventory& inventory);
  bool HasPreference(bool& cache, const char* key);
  // The round controller of the loaded round scene, if it plays that mode.
  IRoomRound* LoadedRound(sdk::GameState playingState);
  // A fault inside a round (content the validation let through, a bug) ends it: back to the lobby.
  engine::Routine LeaveFaultyRound();

  engine::EventToken m_errorToken{};
  bool m_leavingFaultyRound = false;
  std::unique_ptr<GameStateMachine::TriggerWithParameters<std::string>> m_loadGameRoundTrigger;
  bool _isTutorialDone = false;
  bool _isTutorialRunnerColorDone = false;
  bool _isUnclockColorMode = false;
  bool _isOverInterBackupTime = false;
  std::unique_ptr<game::RunnerSkinInventory> _runnerSkinInventory;
  std::unique_ptr<game::HunterSkinInventory> _hunterSkinInventory;
  std::unique_ptr<game::RoomInventory> _normalRoomInventory;
  std::unique_ptr<game::ColorRoomInventory> _colorRoomInventory;
  std::unique_ptr<game::LobbyHomeUIScene> _lobbyHomeUIScene;
  std::unique_ptr<game::GameRoundRunnerUIScene> _gameRoundRunnerUIScene;
  std::unique_ptr<game::GameRoundHunterUIScene> _gameRoundHunterUIScene;
  std::unique_ptr<game::GameRoundColorRunnerUIScene> _gameRoundColorRunnerUIScene;
  // The round controller found last, kept while its object lives.
  engine::Ref<engine::Component> _loadedRoundOwner;
  IRoomRound* _loadedRound = nullptr;
};

}  // namespace game
