#pragma once
// ColorRunnerTutorial: on the colour scene's tutorial objects (active only in
// the tutorial round). Once per physics step it checks whether the player has
// come nearer to the guide line's destination (the tutorial's red field) than
// that field's reach; then it raises IsArrival once and deactivates itself.
// It measures from the player itself: the line stops following the player
// once within 1 m, which can be short of a small field's reach.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/runner/LineRendererController.h"

namespace game {

class ColorRunnerTutorial : public engine::Behaviour {
  ENGINE_COMPONENT(game::ColorRunnerTutorial)

  engine::Ref<LineRendererController> _lineRendererController;  // scene reference
  engine::ReactiveProperty<bool> IsArrival{false};

 protected:
  void Start() override;

 private:
  engine::Routine UpdatePosition();

  float _distanceDetect = 0;
  engine::RoutineHandle _updatePositionCouroutine;
};

}  // namespace game
