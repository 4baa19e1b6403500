#pragma once
// LosePanel: runner mode's lose panel. From its first frame it shows the
// room's progress picture, the win-point balance on the bar of 4 (each
// published balance at once, without animation) and the round's running
// bots, found or safe; its home button goes back to the lobby, and its try-again
// button starts the next runner round at once.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/runner/RunnerGameRoundController.h"
#include "sdk/ui/AbstractPanel.h"

namespace game {

class LosePanel final : public sdk::AbstractPanel {
  ENGINE_COMPONENT(game::LosePanel)

  engine::Ref<engine::Transform> runnerResults;  // see ResultRows.h
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Slider> winPointSlider;
  engine::Ref<engine::Image> rewardProcessImage;

  // Bound by the scene to the home and try-again buttons.
  void OnHomeButtonClick() { BackToLobby(); }
  void OnTryAgainButtonClick();

 protected:
  void Awake() override;
  // Throws std::logic_error when the scene has no runner round.
  void Start() override;
};

}  // namespace game
