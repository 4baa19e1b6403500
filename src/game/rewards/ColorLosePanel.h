#pragma once
// ColorLosePanel: colour mode's lose panel. From its first frame it shows the
// room's progress picture, the ColorWinPoint balance on the bar of 4 (each
// published balance at once) and the round's bots, struck or safe, then "-"
// rows; its home button goes back to the lobby.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/roundinterfaces/IGameRoundController.h"
#include "sdk/ui/AbstractPanel.h"

namespace game {

class ColorLosePanel final : public sdk::AbstractPanel {
  ENGINE_COMPONENT(game::ColorLosePanel)

  engine::Ref<engine::Transform> runnerResults;  // see ResultRows.h
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Slider> winPointSlider;
  engine::Ref<engine::Image> rewardProcessImage;

  void OnHomeButtonClick() { BackToLobby(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  IGameRoundController* gameRoundController = nullptr;
};

}  // namespace game
