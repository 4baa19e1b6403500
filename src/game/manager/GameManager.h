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

#include "game/inventory/RoomInventory.h"
#include "game/inventory/SkinInventory.h"
#include "game/manager/GameResources.h"
#include "game/ui/UIScenes.h"
#include "sdk/game/AbstractGameManager.h"

namespace game {

class GameManager : public sdk::AbstractGameManager {
  ENGINE_COMPONENT(game::GameManager)

  // The registered manager, which must be a GameManager.
  static GameManager& Instance();
  // The registered manager if there is one, without creating or searching.
  static GameManager* Existing();

  // Hunter and colour rounds are not playable yet: every button and offer that
  // leads into them stays hidden while this is off.
  static constexpr bool OFFER_OTHER_MODES = false;

  static constexpr const char* IsTutorialDonePrefix = "IsTutorialDone";
  static constexpr const char* IsTutorialRunnerColorPrefix = "IsTutorialColorDone";
  static constexpr const char* IsUnlockColorModePrefix = "IsUnclockColorMode";

  int currentRoomIndex = 0;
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
  void SetRunnerSkinInventory(std::unique_ptr<game::RunnerSkinInventory> inventory) { _runnerSkinInventory = std::move(inventory); }
  void SetHunterSkinInventory(std::unique_ptr<game::HunterSkinInventory> inventory) { _hunterSkinInventory = std::move(inventory); }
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

  void LoadCurrentRoomIndex();
  game::Room& GetNextRoom();
  bool CheckRoomInSortedListIfCurrentRoom(const game::Room& room);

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
  bool HasPreference(bool& cache, const char* key);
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
};

}  // namespace game
