#pragma once
// TutorialPanel: the first round's guide. Its hand shows until the run
// starts; the jump hint shows when the tutorial raises it and hides from its
// own button. After the tutorial the panel hides itself. The scene binds
// HideJumpTutorialPanel and OnTouchHideButton to buttons.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/round/IRunnerRound.h"
#include "sdk/input/SceneInterface.h"
#include "sdk/ui/AbstractPanel.h"

namespace game {

class TutorialPanel final : public sdk::AbstractPanel {
  ENGINE_COMPONENT(game::TutorialPanel)

  engine::Ref<engine::GameObject> handTutorial;
  engine::Ref<engine::GameObject> jumpTutorialPanel;

  void ShowJumpTutorialPanel();
  void HideJumpTutorialPanel();
  // The player pressed the hide button: the tutorial is over on screen.
  void OnTouchHideButton();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  sdk::SceneInterface<IRunnerRound> _round;
  engine::EventToken _jumpInTutorial = 0;
};

}  // namespace game
