/*
 * Drives the hunter round's on-screen notices with tweens and hands the unmask click to the hunter
 * player. Start ties the button to the player's in-sight flag and looks up the parts of the coin
 * notice; until it has run, a coin loss shows nothing. The notices start their animation and
 * return at once, leaving later steps to completion callbacks, which test their Refs because an
 * object may be gone by then. The next icon to mark is counted here, apart from the player's own
 * count of runners.
 */
#include "game/hunterround/HunterGameRoundPanel.h"

#include <stdexcept>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/hunterround/HunterGameRoundController.h"
#include "game/hunterround/HunterPlayerController.h"

namespace game {

namespace {

// The tween ends with the graphic, so it may hold it plainly.
void FadeOut(engine::Graphic& graphic, float duration) {
  engine::Graphic* g = &graphic;
  engine::Tweens::Fade(
      *g, [g] { return g->color(); }, [g](const glm::vec4& c) { g->SetColor(c); }, 0, duration);
}

}  // namespace

void HunterGameRoundPanel::Start() {
  if (_unmaskButton) {
    _unmaskButton->onClick += [this] { OnUnmaskButtonClick(); };
    // AddTo ties the subscription to this panel's object, while the button is held by a Ref tested
    // on each change, so a button destroyed earlier is skipped.
    if (_hunterPlayerController)
      _hunterPlayerController->IsGetTargetItem
          .Subscribe([button = engine::Ref<engine::Button>(*_unmaskButton)](const bool& inSight) {
            if (button) button->gameObject().SetActive(inSight);
          })
          .AddTo(gameObject());
  }
  // A notice with fewer than two children leaves the image and text empty, and OnSubtractCoins
  // then returns without showing anything.
  if (_substractCoinsPanel && _substractCoinsPanel->transform().childCount() >= 2) {
    _coinSubtractImage = _substractCoinsPanel->transform().GetChild(0).gameObject().GetComponent<engine::Image>();
    _coinSubtractText = _substractCoinsPanel->transform().GetChild(1).gameObject().GetComponent<engine::Text>();
    _coinSubtractRectTransform = _substractCoinsPanel->GetComponent<engine::RectTransform>();
  }
  // One icon per runner of this round.
  if (_targetBar)
    if (const auto* round = HunterGameRoundController::Peek())
      for (int i = 0; i < _targetBar->childCount(); ++i)
        _targetBar->GetChild(i).gameObject().SetActive(i < round->NumberOfRunnerBots);
}

void HunterGameRoundPanel::OnUnmaskButtonClick() {
  if (_hunterPlayerController) _hunterPlayerController->UnmaskItem();
}

engine::GameObject& HunterGameRoundPanel::TargetIcon(int index) const {
  // The index is the number of icons already marked: a bar with three icons accepts 0 to 2, and a
  // fourth catch throws.
  if (!_targetBar || index < 0 || index >= _targetBar->childCount())
    throw std::logic_error("HunterGameRoundPanel: the target bar has no icon " + std::to_string(index));
  return _targetBar->GetChild(index).gameObject();
}

void HunterGameRoundPanel::UpdateTargetBar() {
  engine::Transform& icon = TargetIcon(_targetIndex).transform();
  // Advanced before the animation has played, so a catch that follows quickly marks the next icon.
  ++_targetIndex;
  engine::GameObject& alive = icon.GetChild(ALIVE_IMAGE_INDEX).gameObject();
  engine::GameObject& death = icon.GetChild(DEATH_IMAGE_INDEX).gameObject();
  engine::DOScale(alive.transform(), 0, 0.2f)
      .SetEase(engine::Ease::OutFlash)
      .OnComplete([death = engine::Ref<engine::GameObject>(death)] {
        if (!death) return;
        death->transform().SetLocalScale(glm::vec3(0));
        death->SetActive(true);
        engine::DOScale(death->transform(), 1, 0.4f).SetEase(engine::Ease::OutBounce);
      });
  alive.SetActive(false);
}

void HunterGameRoundPanel::OnSubtractCoins() {
  if (!_substractCoinsPanel || !_coinSubtractImage || !_coinSubtractText) return;
  engine::Transform& notice = _substractCoinsPanel->transform();
  // Another wrong item can come while the notice still rises or fades. The old tweens are ended
  // first, or they would go on moving and fading the restarted notice.
  engine::Tweens::Kill(notice);
  engine::Tweens::Kill(*_coinSubtractImage);
  engine::Tweens::Kill(*_coinSubtractText);
  // A finished fade leaves alpha at 0, so both parts are made opaque again.
  _coinSubtractImage->SetColor(glm::vec4(1));
  _coinSubtractText->SetColor(glm::vec4(1));
  _substractCoinsPanel->SetActive(true);
  // With the default start, the notice rises from y 200 to 200 - 80 = 120 in one second, then
  // fades for half a second.
  notice.SetLocalPosition({_coinSubtractPosition.x, _coinSubtractPosition.y, 0});
  // Canvas y grows downwards: up is minus.
  engine::DOLocalMoveY(notice, _coinSubtractPosition.y - SPACING_Y_COIN_SUBTRACT, 1)
      .OnComplete([image = engine::Ref<engine::Image>(*_coinSubtractImage),
                   text = engine::Ref<engine::Text>(*_coinSubtractText)] {
        if (image) FadeOut(*image, 0.5f);
        if (text) FadeOut(*text, 0.5f);
      });
}

void HunterGameRoundPanel::ShowFindOneText() {
  if (!_findOneText) return;
  engine::Transform& text = _findOneText->transform();
  // Kill finds a running sequence by the target set on it below; otherwise its last callback could
  // hide the text in the middle of a new showing. The scale goes from 0.8 to 1.05 in 0.25 s and to
  // 1 in another 0.5 s, so the text shows for 0.75 s.
  engine::Tweens::Kill(*_findOneText);
  text.SetLocalScale(glm::vec3(SCALE_START_TO_SHOW));
  _findOneText->SetActive(true);
  engine::Tweens::NewSequence()
      .Append(engine::DOScale(text, SCALE_UP_LIMIT, TIME_TO_SCALE_ANIMATION / 2))
      .Append(engine::DOScale(text, 1, TIME_TO_SCALE_ANIMATION))
      .AppendCallback([object = engine::Ref<engine::GameObject>(*_findOneText)] {
        if (object) object->SetActive(false);
      })
      .SetTarget(*_findOneText);
}

void HunterGameRoundPanel::HideTargetBar() {
  if (_targetBar) _targetBar->gameObject().SetActive(false);
}

void HunterGameRoundPanel::ShowRoundOverText() {
  if (_unmaskButton) _unmaskButton->gameObject().SetActive(false);
  if (_substractCoinsPanel) _substractCoinsPanel->SetActive(false);
  if (!_roundOverText) return;
  // Shrunk to nothing before it is activated, so the text does not flash at full size before the
  // tween starts.
  _roundOverText->transform().SetLocalScale(glm::vec3(0));
  _roundOverText->SetActive(true);
  engine::DOScale(_roundOverText->transform(), 1, TIME_TO_SCALE_ANIMATION);
}

}  // namespace game
