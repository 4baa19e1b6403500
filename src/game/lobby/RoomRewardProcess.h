#pragma once
// RoomRewardProcess: the lobby's progress toward the next room, the win-point
// balance on a bar of 4 beside the active room's progress picture, and the
// change-map button's action (play the next room of the order now).
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace game {

class RoomRewardProcess final : public engine::Behaviour {
  ENGINE_COMPONENT(game::RoomRewardProcess)

  engine::Ref<engine::Slider> winPointSlider;
  engine::Ref<engine::Image> rewardProcess;

  // Also marks the runner tutorial done, so the first round cannot be skipped
  // into a room without it.
  void OnChangeMapButtonClick();

 protected:
  void Start() override;

 private:
  void ShowActiveRoom();
};

}  // namespace game
