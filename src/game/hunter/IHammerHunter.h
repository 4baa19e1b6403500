#pragma once
// IHammerHunter: the colour mode's hammer hunter as the HunterRig on its
// model sees it: the hammer clip's strike event hands back to it.
namespace game {

class IHammerHunter {
 public:
  virtual ~IHammerHunter() = default;
  // The hammer has come down on the runner being approached.
  virtual void HandleAfterHammerAttack() = 0;
};

}  // namespace game
