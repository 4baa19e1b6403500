#pragma once
// IHuntedRunner: what the computer hunter needs from a runner it visits. The
// behaviour that carries the runner's round data implements it on the
// runner's own object (a bot's controller, the player's controller); the
// hunter finds it there with GetComponent.
//
// What the runner is comes from its object's layer: "RoomItem" for an item
// runner (a decoy, thrown away), "Runner" for a running bot, any other for
// the player (both eaten). Each hook says to whom the hunter applies it.
#include <string>

#include <glm/glm.hpp>

namespace game {

class IHuntedRunner {
 public:
  virtual ~IHuntedRunner() = default;

  // Running bots: the name the HUD announces when the hunter catches it.
  virtual std::string FoundName() const = 0;
  // Running bots: sets its IsFound (never cleared).
  virtual void MarkFound() = 0;
  // Running bots and the player: back to the character form (model shown,
  // item hidden) while the hunter holds and eats it.
  virtual void TransformToModel() = 0;
  // Bots (running and item): the outline colour of its visible item; the
  // hunter clears it to (0, 0, 0, 0) once it has dealt with the runner.
  virtual void ChangeOutlineColor(glm::vec4 color) = 0;
  // The player: shows or hides the arrow above it; the hunter hides it on the catch.
  virtual void SetActiveArrow(bool isActive) = 0;
};

}  // namespace game
