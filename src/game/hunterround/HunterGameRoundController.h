#pragma once
// HunterGameRoundController: one round of hunter mode in the scene
// "HunterGame". The player is the hunter; the bot runners hide as room items
// before the round starts, among item runners (decoys: unmasking one is a
// wrong item) that hide on their own.
//
//   InitRound --CountDown--> CountingDown --ReadyToStart--> ReadyToStart
//     --Seek--> Seeking --End--> End
//
// The round sets itself up and counts down; the countdown panel fires
// ReadyToStart when its animation ends; the player's first swipe after that
// fires Seek (FireSeekWhenFirstInput); the hunter player fires End 1.5 s
// after the last bot runner was eaten. Every round ends won: a win point
// shared with runner mode, the next hunter round index, the game's Win.
// A per-scene singleton.
#include <memory>
#include <string>
#include <vector>

#include "game/camera/MainCameraController.h"
#include "game/characters/BotController.h"
#include "game/hunterround/HunterGameRoundPanel.h"
#include "game/hunterround/HunterPlayerController.h"
#include "game/hunterround/HunterRound.h"
#include "game/hunterround/HunterTutorialPanel.h"
#include "game/inventory/Room.h"
#include "game/inventory/Skin.h"
#include "game/round/RoomController.h"
#include "game/round/RoundMachine.h"
#include "game/round/WinpointRewards.h"
#include "game/roundinterfaces/IRewardRound.h"
#include "game/roundsettings/DataRoundConfig.h"
#include "game/skills/ISeekRound.h"
#include "services/singleton/Singleton.h"

namespace game {

class HunterGameRoundController : public services::SceneSingleton<HunterGameRoundController>,
                                  public IRewardRound,
                                  public ISeekRound {
  ENGINE_COMPONENT(game::HunterGameRoundController)

  using RoundStateMachine = RoundMachine<HunterRoundState, HunterRoundTrigger>::Machine;

  // Scene references, set by the scene builder.
  engine::Ref<engine::GameObject> _hunterPlayer;
  engine::Ref<game::RoomController> _roomController;
  engine::Ref<HunterGameRoundPanel> _hunterGameRoundPanel;  // inactive until the round is ready
  engine::Ref<HunterTutorialPanel> _hunterTutorialPanel;
  engine::Ref<engine::GameObject> _joystickCanvas;
  engine::Ref<MainCameraController> _mainCameraController;

  int NumberOfRunnerBots = 3;
  int NumberOfRunnerItems = 6;
  // Items unmasked that hid no runner; each costs the win panel's reward 10 coins.
  int NumberFindWrongItem = 0;

  // Raised with the skin offered or the room unlocked; the hunter win panel follows it.
  static engine::Event<sdk::AbstractItem&>& StaticUnlockReward();

  RoundStateMachine& StateMachine() { return _stateMachine.machine(); }
  engine::ReactiveProperty<HunterRoundState>& CurrentState() { return _stateMachine.CurrentState(); }
  engine::ReactiveProperty<HunterRoundState>& PreviousState() { return _stateMachine.PreviousState(); }
  bool IsInState(HunterRoundState state) const { return _stateMachine.IsInState(state); }
  void Fire(HunterRoundTrigger trigger) { _stateMachine.Fire(trigger); }
  // Bot runners first, then item runners, in creation order; a bot eaten or
  // thrown away reads as empty once its object is gone.
  const std::vector<engine::Ref<BotController>>& BotRunnerControllers() const { return _botRunnerControllers; }
  HunterPlayerController& HunterPlayer() const { return *_hunterPlayerController; }
  // From the round's first frame on.
  bool HasHunterPlayer() const { return static_cast<bool>(_hunterPlayerController); }
  const DataRoundConfig& GameRoundConfig() const { return _gameRoundConfig; }
  int RoundIndex() const;
  int GetGameRoundIndex() const { return RoundIndex(); }

  // The smartness of the bot runner at position k (from 0) and of the item
  // runner at position k: by the round's counts per class, except that the
  // item runner taking the room's last item follows the round's difficulty.
  static SmartLevel BotRunnerSmartLevel(const DataRoundConfig& config, int k) { return config.BotRunnerSmartLevel(k); }
  static SmartLevel ItemRunnerSmartLevel(const DataRoundConfig& config, int k, int instantiatedItems);

  // ISeekRound: the first swipe after the countdown starts the search.
  void FireSeekWhenFirstInput() override;

  // What the hunter player reports, passed on to the HUD.
  void HandleFindOneRunner();
  void UpdateTargetImageBar();
  void HandleUnmaskWrongItems();
  void HandleRoundOver();
  void HideFindRunnersText();

  // IRewardRound.
  sdk::GameState PlayingState() const override { return sdk::GameState::PlayingHunter; }
  game::RoomController& RoomController() override { return *_roomController; }
  engine::Event<sdk::AbstractItem&>& UnlockReward() override { return StaticUnlockReward(); }
  sdk::Account& WinPointAccount() override;
  void OwnSkinReward(Skin& skin) override { WinpointRewards::OwnSkinReward(skin); }
  void CheckWinpointToCollectReward() override { _rewards->CheckWinpointToCollectReward(); }
  // A skin settings asset's skin is owned, a room settings asset's room activated.
  void OwnReward(SkinSettings& settings) { _rewards->OwnReward(settings.skin); }
  void OwnReward(RoomSettings& settings) { _rewards->OwnReward(settings.room); }
  void ShowSkinReward(Skin& skin) { StaticUnlockReward().Invoke(skin); }
  void AddWinpoint() { _rewards->AddWinpoint(); }

 protected:
  void OnAwake() override;
  void Start() override;

 private:
  void BuildStateMachine();
  void InitRound();
  void LoadHunterPlayer();
  void LoadBotRunners();
  void LoadItemRunners();
  void OnReadyToStart();
  void EndRound();
  void HandleEndGame();

  RoundMachine<HunterRoundState, HunterRoundTrigger> _stateMachine{HunterRoundState::InitRound};
  std::unique_ptr<WinpointRewards> _rewards;
  DataRoundConfig _gameRoundConfig;
  engine::Ref<HunterPlayerController> _hunterPlayerController;
  std::vector<engine::Ref<BotController>> _botRunnerControllers;
  std::vector<Skin*> _runnerSkins;
  std::vector<std::string> _listNames;
};

}  // namespace game
