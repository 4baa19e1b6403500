#pragma once
// IMoveSkillRound: the round in play as the runners' move skill sees it. The
// round controllers of the runner-type modes implement it; the move skill
// finds the one in the loaded scenes.
namespace game {

class IMoveSkillRound {
 public:
  virtual ~IMoveSkillRound() = default;
  // The player moved the joystick: the round starts its run on the first such
  // call after its start countdown, and ignores the others.
  virtual void FireRunStateWhenFirstInput() = 0;
  // Hide-and-seek has begun: runners still on their way give up walking.
  virtual bool IsHideAndSeek() const = 0;
};

}  // namespace game
