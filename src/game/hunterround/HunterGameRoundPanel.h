#pragma once
// HunterGameRoundPanel: the hunter round's HUD ("GamePanel"), shown when the
// round is ready to start. The unmask button shows exactly while the hunter
// player has a target in sight and unmasks it; the target bar marks each
// runner caught (its icons past the round's runner count stay hidden); the
// coin-loss notice floats up and fades for each wrong item; notices for a
// runner caught and for the round over.
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ui/AbstractPanel.h"

namespace game {

class HunterPlayerController;

class HunterGameRoundPanel final : public sdk::AbstractPanel {
  ENGINE_COMPONENT(game::HunterGameRoundPanel)

  // Children of each target icon.
  static constexpr int ALIVE_IMAGE_INDEX = 0;
  static constexpr int DEATH_IMAGE_INDEX = 1;
  static constexpr float SPACING_Y_COIN_SUBTRACT = 80;
  static constexpr float SCALE_START_TO_SHOW = 0.8f;
  static constexpr float SCALE_UP_LIMIT = 1.05f;
  static constexpr float TIME_TO_SCALE_ANIMATION = 0.5f;

  engine::Ref<HunterPlayerController> _hunterPlayerController;
  engine::Ref<engine::Button> _unmaskButton;
  engine::Ref<engine::Transform> _targetBar;
  engine::Ref<engine::GameObject> _substractCoinsPanel;  // child 0 an image, child 1 a text
  engine::Ref<engine::GameObject> _roundOverText;
  engine::Ref<engine::GameObject> _findOneText;
  // Where the coin-loss notice starts, canvas units.
  glm::vec3 _coinSubtractPosition{0, 200, 0};

  void OnUnmaskButtonClick();
  void UpdateTargetBar();
  void OnSubtractCoins();
  void ShowFindOneText();
  void HideTargetBar();
  void ShowRoundOverText();

  int TargetIndex() const { return _targetIndex; }

 protected:
  void Start() override;

 private:
  engine::GameObject& TargetIcon(int index) const;

  int _targetIndex = 0;
  engine::Ref<engine::Image> _coinSubtractImage;
  engine::Ref<engine::Text> _coinSubtractText;
  engine::Ref<engine::RectTransform> _coinSubtractRectTransform;
};

}  // namespace game
