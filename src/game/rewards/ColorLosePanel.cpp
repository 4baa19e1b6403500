#include "game/rewards/ColorLosePanel.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/manager/GameManager.h"
#include "game/round/RoomController.h"
#include "game/rewards/AbstractWinPanel.h"
#include "game/rewards/ColorWinPanel.h"
#include "game/rewards/ResultRows.h"

namespace game {

void ColorLosePanel::Awake() { winPointSlider->SetRange(winPointSlider->minValue(), AbstractWinPanel::WINPOINT_MAX); }

void ColorLosePanel::Start() {
  gameRoundController = GameManager::Instance().GameRoundController();
  if (!gameRoundController) throw std::logic_error("ColorLosePanel: no colour round is running");
  rewardProcessImage->SetSprite(gameRoundController->RoomController().CurrentRoom().rewardProcessSprite);
  gameRoundController->WinPointAccount()
      .Amount.Subscribe([slider = winPointSlider](float amount) {
        if (slider) slider->SetValue(amount);
      })
      .AddTo(engine::Ref<engine::GameObject>(gameObject()));
  FillColorResultRows(*runnerResults, ColorRoundBotResults());
}

}  // namespace game
