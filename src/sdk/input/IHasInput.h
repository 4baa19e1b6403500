#pragma once
// IHasInput: a skill behaviour that the player's input drives. Skill systems
// hand their input to every slot behaviour that implements it.
namespace sdk {

class IInput;

class IHasInput {
 public:
  virtual ~IHasInput() = default;
  // Subscribes to the input's streams; nothing when input is nullptr. The
  // input need not outlive the call.
  virtual void SetInput(IInput* input) = 0;
};

}  // namespace sdk
