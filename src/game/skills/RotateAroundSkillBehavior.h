#pragma once
// RotateAroundSkillBehavior: turns the hunter player's view with the
// joystick. Each value of the input's rotate stream (the stick's direction,
// every physics step while it is deflected in hunter mode) first tells the
// hunter round about the input (its first swipe after the countdown starts
// the search), then turns the object: the direction, normalised, times the
// speed in degrees per step, x on the yaw and y on the pitch, with the pitch
// held between MIN_Y_ROTATION (looking up) and MAX_Y_ROTATION (looking down).
#include <glm/glm.hpp>

#include "engine/rx/CompositeDisposable.h"
#include "game/skills/ISeekRound.h"
#include "game/skills/RotateAroundSkillLevel.h"
#include "sdk/input/IHasInput.h"
#include "sdk/input/SceneInterface.h"
#include "sdk/skills/AbstractSkillBehavior.h"

namespace game {

class RotateAroundSkillBehavior final : public sdk::AbstractSkillBehavior<RotateAroundSkillLevel>,
                                        public sdk::IHasInput {
  ENGINE_COMPONENT(game::RotateAroundSkillBehavior)

  static constexpr float MIN_Y_ROTATION = -45;
  static constexpr float MAX_Y_ROTATION = 60;

  void LevelUp(const RotateAroundSkillLevel& level) override { _speed = level.Speed(); }
  float Speed() const { return _speed; }

  void SetInput(sdk::IInput* input) override;
  void OnRotateAround(glm::vec2 direction);

  // An angle in degrees, read in [0, 360), held in [from + 360, 360) when it
  // is above 180 and in [0, to] otherwise.
  static float ClampAngle(float angle, float from, float to);

 protected:
  void OnDestroy() override { _disposables.Clear(); }

 private:
  float _speed = 0;
  engine::CompositeDisposable _disposables;
  sdk::SceneInterface<ISeekRound> _round;
};

}  // namespace game
