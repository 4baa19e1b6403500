#pragma once
// AbstractLosePanel: what the lose panels of runner and colour runner mode
// share. The win-point bar runs to the win panels' 4; from the panel's first
// frame the mode's panel shows its round (ShowRound): the room's progress
// picture and the mode's win-point balance on the bar, each published balance
// at once, without animation. Each mode fills the result rows its own way.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/roundinterfaces/IRewardRound.h"
#include "sdk/ui/AbstractPanel.h"

namespace game {

class AbstractLosePanel : public sdk::AbstractPanel {
 public:
  engine::Ref<engine::Transform> runnerResults;  // see ResultRows.h
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Slider> winPointSlider;
  engine::Ref<engine::Image> rewardProcessImage;

  // Bound by the scene to the home button.
  void OnHomeButtonClick() { BackToLobby(); }

 protected:
  void Awake() override;
  void ShowRound(IRewardRound& round);
};

}  // namespace game
