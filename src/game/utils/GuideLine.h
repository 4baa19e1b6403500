#pragma once
// GuideLine: the two-point line from the player to a destination that guides
// the player in the tutorials (to the colour tutorial's item, to the runner
// tutorial's spot). Point 0 follows the player raised by OFFSET, point 1 is
// the destination raised by 1; both start at the origin. The behaviour that
// draws it calls FollowPlayer every frame and hides the line once it returns
// true.
#include <array>

#include <glm/glm.hpp>

namespace game {

class GuideLine {
 public:
  glm::vec3 OFFSET{0, 1, 0};

  // Moves point 0 to the player; true when the player has reached the
  // destination (within 1 unit, 1 included).
  bool FollowPlayer(glm::vec3 playerPosition);
  void SetDestinationForLineRenderer(glm::vec3 destination) { _destination = destination + glm::vec3(0, 1, 0); }
  // Distance from point 0 to point 1, ignoring height.
  float GetDistancePlayerWithDestination() const;

  std::array<glm::vec3, 2> Points() const { return {_playerPosition, _destination}; }

 private:
  glm::vec3 _playerPosition{0};
  glm::vec3 _destination{0};
};

}  // namespace game
