#pragma once
// ISeekRound: the hunter round as the rotate-around skill sees it. The hunter
// round controller implements it; the skill finds it in the loaded scenes.
namespace game {

class ISeekRound {
 public:
  virtual ~ISeekRound() = default;
  // The player turned the view: the round starts its search on the first
  // such call after its countdown, and ignores the others.
  virtual void FireSeekWhenFirstInput() = 0;
};

}  // namespace game
