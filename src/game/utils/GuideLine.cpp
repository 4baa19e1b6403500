#include "game/utils/GuideLine.h"

#include "game/utils/Functions.h"

namespace game {

bool GuideLine::FollowPlayer(glm::vec3 playerPosition) {
  _playerPosition = playerPosition + OFFSET;
  // With the default OFFSET both ends sit 1 above the floor, so this measures
  // the player's feet against the destination.
  return glm::distance(_playerPosition, _destination) <= 1.0f;
}

float GuideLine::GetDistancePlayerWithDestination() const {
  return Functions::DistanceXZ(_playerPosition, _destination);
}

}  // namespace game
