/*
 * Switches the tutorial's two hints on and off as the round's state, the jump event and the
 * buttons call for it.
 */
#include "game/hud/TutorialPanel.h"

#include <stdexcept>

#include "game/manager/GameManager.h"
#include "game/skills/TutorialEvents.h"

namespace game {

void TutorialPanel::Start() {
  // Returns before the round is looked up, so a scene without a round is an error only while the
  // tutorial is still to be done.
  if (GameManager::Instance().IsTutorialDone()) {
    gameObject().SetActive(false);
    return;
  }
  IRunnerRound* round = _round.Get();
  if (!round) throw std::logic_error("TutorialPanel: the scene has no runner round");
  round->CurrentState()
      .Where([](const RunnerRoundState& state) { return state == RunnerRoundState::Running; })
      .Subscribe([this](const RunnerRoundState&) { handTutorial->SetActive(false); })
      .AddTo(engine::Ref<engine::GameObject>(gameObject()));
}

// Subscribed only while the panel is enabled, so once it is hidden a jump event no longer raises
// the hint.
void TutorialPanel::OnEnable() {
  _jumpInTutorial = TutorialEvents::JumpInTutorialMode().Subscribe([this] { ShowJumpTutorialPanel(); });
}

void TutorialPanel::OnDisable() { TutorialEvents::JumpInTutorialMode().Unsubscribe(_jumpInTutorial); }

void TutorialPanel::ShowJumpTutorialPanel() { jumpTutorialPanel->SetActive(true); }
void TutorialPanel::HideJumpTutorialPanel() { jumpTutorialPanel->SetActive(false); }
void TutorialPanel::OnTouchHideButton() { gameObject().SetActive(false); }

}  // namespace game
