/*
 * Runs a coroutine from Start that compares the player's horizontal distance to point 1 of the
 * guide line with the tutorial field's radius and reports through IsArrival.
 */
#include "game/colormode/ColorRunnerTutorial.h"

#include "game/colormode/ColorRunnerGameRoundController.h"
#include "game/utils/Functions.h"

namespace game {

void ColorRunnerTutorial::Start() {
  IsArrival.SetValue(false);
  // Without a round or a tutorial field the reach stays 0; no distance is below 0, so arrival is
  // not raised.
  if (auto* round = ColorRunnerGameRoundController::Peek())
    if (const ColorRoomItem* item = round->ColorLayoutController().TutorialItem()) _distanceDetect = item->Radius();
  _updatePositionCouroutine = StartRoutine(UpdatePosition());
}

engine::Routine ColorRunnerTutorial::UpdatePosition() {
  while (true) {
    if (_lineRendererController && _lineRendererController->_player &&
        Functions::DistanceXZ(_lineRendererController->_player->position(),
                              _lineRendererController->line().Points()[1]) < _distanceDetect) {
      IsArrival.SetValue(true);
      gameObject().SetActive(false);
      co_return;
    }
    co_await engine::NextFixedStep();
  }
}

}  // namespace game
