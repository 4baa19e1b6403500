#pragma once
// RoomRewardPanel: the next room of the play order, its picture and name,
// refreshed each time the panel is shown.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/ui/AbstractPanel.h"

namespace game {

class RoomRewardPanel final : public engine::Behaviour {
  ENGINE_COMPONENT(game::RoomRewardPanel)

  engine::Ref<engine::Image> nextRoomImage;
  engine::Ref<engine::Text> nextRoomName;

 protected:
  void OnEnable() override;
};

// A panel with no behaviour of its own: the card overlay a reward is claimed on.
class ClaimRewardPanel final : public sdk::AbstractPanel {
  ENGINE_COMPONENT(game::ClaimRewardPanel)
};

}  // namespace game
