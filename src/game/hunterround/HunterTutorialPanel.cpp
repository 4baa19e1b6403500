/*
 * Hides the two tutorial hints at separate moments: the hand when the round enters Seeking, the
 * text through a short tween when HideFindRunnerText is called.
 */
#include "game/hunterround/HunterTutorialPanel.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/hunterround/HunterGameRoundController.h"

namespace game {

void HunterTutorialPanel::Start() {
  HunterGameRoundController* round = HunterGameRoundController::Peek();
  if (!round) return;
  // Captures a copy of the reference instead of this, so the callback does not depend on the
  // panel, and checks it before use.
  round->StateMachine().Configure(HunterRoundState::Seeking).OnEntry([hand = _handTutorial] {
    if (hand) hand->SetActive(false);
  });
  // Covers a panel that starts when the round is already Seeking, since that entry came before the
  // callback was added.
  if (round->IsInState(HunterRoundState::Seeking) && _handTutorial) _handTutorial->SetActive(false);
}

void HunterTutorialPanel::HideFindRunnerText() {
  if (!_findRunnerText || !_findRunnerText->activeSelf()) return;
  engine::Transform& text = _findRunnerText->transform();
  // Two steps of 0.25 s each: a slight growth to 1.05, then a shrink to 0.8, after which the text
  // is switched off.
  engine::Tweens::NewSequence()
      .Append(engine::DOScale(text, SCALE_UP_TO_HIDE, TIME_TO_SCALE / 2))
      .Append(engine::DOScale(text, SCALE_DOWN_TO_HIDE, TIME_TO_SCALE / 2))
      .AppendCallback([object = _findRunnerText] {
        if (object) object->SetActive(false);
      })
      .SetTarget(*_findRunnerText);
}

}  // namespace game
