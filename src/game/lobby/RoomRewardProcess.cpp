/*
 * Keeps the lobby's bar in step with the win-point balance and its picture in step with the active
 * room. Start shows the current values and then follows the balance; the change-map action moves
 * on to the next room and redraws the picture.
 */
#include "game/lobby/RoomRewardProcess.h"

#include <string>

#include "engine/core/Log.h"
#include "game/manager/GameManager.h"

namespace game {

void RoomRewardProcess::Start() {
  GameManager& manager = GameManager::Instance();
  if (winPointSlider) winPointSlider->SetRange(0, 4);
  ShowActiveRoom();
  sdk::Account& winpoint = manager.Wallet().WinpointAccount();
  if (winPointSlider) winPointSlider->SetValue(winpoint.Amount.Value());
  engine::Log::Info("WINPOINT LOBBY : " + std::to_string(static_cast<int>(winpoint.Amount.Value())));
  // Tied to this game object, so the subscription ends with it and the captured `this` is not used
  // afterwards.
  winpoint.Amount
      .Subscribe([this](float balance) {
        if (winPointSlider) winPointSlider->SetValue(balance);
      })
      .AddTo(engine::Ref<engine::GameObject>(gameObject()));
}

void RoomRewardProcess::OnChangeMapButtonClick() {
  engine::Log::Info("ON PRESS CHANGE MAP !");
  GameManager& manager = GameManager::Instance();
  manager.CompleteTransformRunnerTutorial();
  IRoomInventory& rooms = manager.RoomInventory();
  // Must be read before Deactivate, because the next room is worked out from the active one.
  const Room& next = manager.GetNextRoom();
  rooms.Deactivate();
  rooms.Activate(next.Id());
  ShowActiveRoom();
}

void RoomRewardProcess::ShowActiveRoom() {
  if (!rewardProcess) return;
  if (Room* room = GameManager::Instance().RoomInventory().ActivatingItem())
    rewardProcess->SetSprite(room->rewardProcessSprite);
}

}  // namespace game
